/*
 * Forks the game into a child process that saves without pause, kills it with SIGKILL at a random
 * moment and checks which coin count the next start finds. The child reports each save through a
 * pipe, so the parent knows how far it got. A second test caps the size of files and expects the
 * old save to survive byte for byte.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "framework/manager/GameManager.h"
#include "framework/record/SaveFile.h"
#include "support/GameTest.h"
#include "support/Soak.h"

namespace tilewyrm {
namespace {

using testing::AnyOf;

/// While it lives, a write stops short and fails as on a full disk, once its file has reached this many bytes.
class FullDisk {
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process; with it ignored, the
    // write fails instead. Only the soft limit drops, so the destructor may raise it again.
    explicit FullDisk(rlim_t room) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit before{};
};

class SaveSafetyTest : public GameTest {
protected:
    void LogIn() {
        while (!GameManager::instance().isStar && Time::Now() < 60) Engine::Current().Step(0.25f);
        ASSERT_TRUE(GameManager::instance().isStar);
    }

    /// Earns one coin after another, and writes the count to the pipe after each save.
    [[noreturn]] void SaveForEver(int pipe) try {
        Launch();
        LogIn();
        // The reference points into the record itself, so each increment is a coin earned.
        for (int64_t& coins = ++Player().coin;; ++coins) {
            GameManager::instance().SavaData();
            driver->RunFrames(1);
            // Written only after the save, so a kill between the two leaves the record one coin
            // ahead of the pipe: 41 reported, 42 saved.
            if (write(pipe, &coins, sizeof coins) < 0) _exit(1);
        }
    } catch (...) {
        _exit(1);
    }

    /// Kills a game in another process this long after its first save. Gives the coins of its last finished save.
    int64_t KillWhileSaving(int microseconds) {
        int ends[2];
        const pid_t child = pipe(ends) == 0 ? fork() : -1;
        if (child < 0) throw Error("cannot start a process");
        if (child == 0) SaveForEver(ends[1]);
        // With this end left open, the draining loop below would never see the end of the pipe and
        // would block.
        close(ends[1]);

        int64_t saved = -1;
        if (read(ends[0], &saved, sizeof saved) > 0) usleep(microseconds);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
        while (read(ends[0], &saved, sizeof saved) > 0) {
        }
        close(ends[0]);
        return saved;
    }
};

TEST_F(SaveSafetyTest, AfterAKillTheNextStartFindsTheLastOrThePreviousRecord) {
    RandomSource random(1);
    int inMidWrite = 0;
    for (int kills = Soak(12, 200); kills > 0 && !HasFailure(); --kills) {
        const int64_t saved = KillWhileSaving(random.Range(0, 50'000));
        inMidWrite += exists(data.Path() / "Data.txt.tmp");
        Launch();
        EXPECT_THAT(Player().coin, AnyOf(saved, saved + 1)) << "in the local save";
        LogIn();
        EXPECT_THAT(Player().coin, AnyOf(saved, saved + 1)) << "in the cloud copy";
        Quit();
    }
    fmt::print("kills with the local save half written: {}\n", inMidWrite);
}

TEST_F(SaveSafetyTest, AFullDiskLeavesTheOldSaveWholeAndTheGameRunning) {
    Start();
    Do("set coin 7");
    Quit();
    const auto old = ReadFile(data.Path() / "Data.txt");
    // No room refuses the first byte; half the old size breaks the write off on the way.
    for (const rlim_t room : {size_t{0}, old->size() / 2}) {
        const FullDisk full(room);
        Start();
        ++Player().coin;
        Quit();
    }
    // The check for emptiness matters, as Each also holds for no errors at all.
    EXPECT_THAT(log.TakeErrors(),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::StartsWith("cannot write"))));
    EXPECT_EQ(ReadFile(data.Path() / "Data.txt"), old);
    EXPECT_FALSE(exists(data.Path() / "Data.txt.tmp"));

    Launch();
    LogIn();
    EXPECT_EQ(Player().coin, 7);
}

}  // namespace
}  // namespace tilewyrm
