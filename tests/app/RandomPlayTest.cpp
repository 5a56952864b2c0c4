#include <fmt/ranges.h>

#include "engine/core/Device.h"
#include "engine/core/Record.h"
#include "framework/rules/Lives.h"
#include "framework/util/Durations.h"
#include "support/HardshipTest.h"
#include "support/Soak.h"

namespace tilewyrm {
namespace {

constexpr int kWeek = 7 * kDay;
constexpr int kTapsBetweenVisitsHome = 200;

/// Alone on the server, the player would meet only sparring partners and never lose a battle.
constexpr char kStrongRival[] = R"({"code": 1, "list": [{"pm_ext1": "Rival", "pm_ext2": "[90,90,900,90,90]"}]})";

/// The fields of the record that are out of their bounds.
std::vector<std::string> Impossibilities() {
    std::vector<std::string> found;
    ForEachField(Player(), [&]<class Field>(const char* name, const Field& value) {
        if constexpr (std::is_integral_v<Field> && std::is_signed_v<Field>) {
            if (value < 0) found.push_back(fmt::format("{} is {}", name, value));
        }
    });
    if (Player().physical > kMaxLives) found.push_back(fmt::format("{} lives", Player().physical));
    if (std::ranges::min(Player().AttributesNums) < 1) found.push_back(fmt::format("{}", Player().AttributesNums));
    return found;
}

/// The parameter is the seed. Even seeds begin as new players, and every third has a server that comes and goes.
class RandomPlayTest : public HardshipTest, public testing::WithParamInterface<int> {
protected:
    template <class T>
    T AnyOf(std::initializer_list<T> choices) {
        return choices.begin()[fate.Range(0, static_cast<int>(choices.size()))];
    }

    /// The player comes back at once, or after lives have refilled, or on another day or in another week.
    void ComeBackLater() {
        Quit();
        options.clock += AnyOf<int64_t>({0, kHour, kDay, kWeek, kDay - options.clock % kDay - 20});
        options.locale = AnyOf({"en-US", "zh-CN", "zh-Hant-TW"});
        options.size = AnyOf<Pixels>({{216, 384}, {180, 400}, {288, 384}});
        data.Write("settings/standin.json", JsonText({{"adsReady", fate.Range(0, 4) > 0}}));
        LaunchStaged();
        server.script["getmatch"] = {kStrongRival, kStrongRival};
    }

    /// Spares the player the hours that it takes to get there.
    void SkipAhead() {
        Do("set isFinishGuide true");
        Do(fmt::format("set curLevel {}", AnyOf({4, 6, 9, 14, 60, 61, 444, 445})));
        Do(fmt::format("set coin {}", AnyOf({0, 150, 5000})));
        for (const char* prop : {"back", "tips", "refsh"}) Do(fmt::format("set {}PropCount {}", prop, AnyOf({0, 1})));
    }

    void ChangeWeather() {
        using S = StagedServer;
        server.Fail(AnyOf({"", "", "", S::kDown, S::kCutOff, S::kBroken, S::kScrambled}));
    }

    void Play(int taps) {
        const bool stormy = GetParam() % 3 == 0;
        for (int tap = 1; tap <= taps; ++tap) {
            player.Tap(*driver);
            if (tap % kTapsBetweenVisitsHome == 0) player.ReturnToHub(*driver);
            if (tap % (3 * kTapsBetweenVisitsHome) == 0 && Player().isFinishGuide) SkipAhead();
            ASSERT_THAT(stormy ? TakeOtherErrors() : log.TakeErrors(), testing::IsEmpty());
            ASSERT_THAT(Impossibilities(), testing::IsEmpty());

            if (stormy && fate.Range(0, 60) == 0) ChangeWeather();
            if (fate.Range(0, 200) == 0) Engine::Current().backgrounded.Emit();
            if (fate.Range(0, 300) == 0) ComeBackLater();
        }
    }

    RandomSource fate{static_cast<uint64_t>(GetParam())};
    RandomPlayer player{fate.Next()};
};

TEST_P(RandomPlayTest, NothingBreaksAndTheHubIsAlwaysReachedAgain) {
    options.seed = GetParam();
    LaunchStaged();
    if (GetParam() % 2 == 1) SkipAhead();
    EXPECT_NO_THROW(Play(Soak(750, 10'000)));
    if (HasFailure()) ADD_FAILURE() << player.Trail();
    fmt::print("taps by screen: {}\n", player.TapsByScreen());
    server.Recover();
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlayTest, testing::Range(1, 1 + Soak(4, 10)), testing::PrintToStringParamName());

}  // namespace
}  // namespace tilewyrm
