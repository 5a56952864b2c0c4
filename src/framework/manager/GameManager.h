#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "engine/scene/Component.h"
#include "framework/record/NetWorkPlayData.h"

namespace tilewyrm {

/// The code of the game server that every player logs in to.
inline constexpr char kGameServer[] = "s6";

class CanvasGroup;
enum class PkShopEnum;
struct DataList;
struct Reward;
/// The PK shop's items by tier. An item that stands in several lists is one object, so they agree on its `buyCount`.
using PkShopLists = std::map<PkShopEnum, std::vector<std::shared_ptr<DataList>>>;

/// What the game clock tells the folders that stand on the framework. app/ connects them.
struct GameClockSignals {
    static GameClockSignals& Instance();

    /// Every second from the end of the login chain on; the level clock counts these.
    Signal<> secondPassed;
    /// This rank on a past week's PK board has a reward waiting. Paying it clears the cloud copy's `IsRewardRankPk`.
    Signal<int> weeklyRewardDue;
};

/// The first piece of the game that runs. It loads the player record, logs in, keeps the cloud copy and runs the
/// one-second game clock. The game stays playable on the local record however far the login gets.
class GameManager final : public Component {
public:
    /// The scene's manager; throws when there is none.
    static GameManager& instance();
    /// Null when there is none.
    static GameManager* Find();

    /// Key: `btnOnlyDragon`.
    void Load(const Props& props) override;

    /// Writes the local save and, once there is a cloud copy, uploads that without waiting.
    void SavaData();

    /// Empty until the login chain has loaded or made it; read that as no VIP flag and no pending reward.
    std::optional<NetWorkPlayData> user_NetWorkPlayData;
    /// What the top bar shows in place of the lives; "" while no unlimited lives run.
    std::string freeTime;
    /// The server has told its time at least once.
    bool isStar = false;

    /// The game server's user id, and the time that it last told.
    static std::string& UID();
    static int64_t& loginTime();

    // The login chain's entries, in LoginChain.cpp.

    /// Takes the SDK's init state, on any thread.
    static void Result(const std::string& adid, bool is_organic, const std::string& network,
                       const std::string& adgroup);
    /// Hands the avatar to the login state, for the leaderboards, once the server has answered.
    static void SaveDressNumPm();

    // The game clock, in GameClock.cpp.

    /// Asks for the server's time. The reply applies the daily reset, checks the week and recomputes lives.
    void GetServerTime();
    /// One second.
    void Run();
    /// The server's time as far as the game knows it: the whole seconds of `Network::clock` once the server has told
    /// it in this run, and the device clock until then. The record's server clock follows this one at each second;
    /// every end time that the game sets, and every rule, takes its time from it.
    int64_t ServerNow() const;
    /// Pays the pending weekly prize and saves; false when that week's prize was given already.
    bool ClaimWeeklyPrize(const Reward& prize);

    // The PK shop's lists, in catalogue/shops/GameManagerPkShop.cpp.

    static PkShopLists& curPkDic();
    static PkShopLists& BornPkShopItemList();
    static PkShopLists& BornPkShopItemList2();
    static PkShopLists& BornPkShopItemList3();
    static PkShopLists& BornPkShopItemList4();
    static PkShopLists& BornPkShopItemList5();
    static void AddcurPkDicItme(const PkShopLists& timeDic, const std::vector<std::string>& lis, int id,
                                PkShopEnum pkEnum);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void GameUpLoadInfo();
    void SetUser_NetWorkPlayData();

    // The steps of the login chain, in order. Each is started by the answer to the one before.
    static void InitSDK();
    static void SdkLogin();
    void LoginServer(const std::string& uid);
    void Register(const std::string& uid);
    void GetServer();
    void SetServer();
    void GetData();
    void Merge(NetWorkPlayData copy);
    void SetBuildData();
    void SetServerData();
    void GetVersion();
    static Routine DalyToLogin(Action back);
    void RetryLater(Action step);
    /// A request's callback that goes on with `next`, or after a failure runs `repeat` a little later.
    std::function<void(bool ok, const Json& reply)> Step(Action repeat, std::function<void(const Json& reply)> next);

    /// `askedAt`: the device's time since boot when the request went out.
    void OnServerTime(const Json& reply, double askedAt);
    void CheckWeek(int64_t now, int64_t weekEnd);
    void OnPastWeekRank(const Json& reply, int64_t weekEnd);
    /// Marks unlimited lives won by the device clock, before the server has told its time in this run.
    void NoteGrantsByDeviceClock();
    /// The same, when those won since the last note were timed by the device clock.
    void NoteGrantsByDeviceClock(bool byDevice);
    /// Runs the refill and unlimited lives down by this many seconds.
    void CountDown(double elapsed);
    /// Starts the tick, or starts it again.
    void StartClock();
    /// Until the tick runs, counts the countdowns down by the time since the game started or this was last called, so
    /// that a save before the login has ended holds what is left.
    void CatchUpBeforeTheTick();

    Ref<Node> btnOnlyDragon;
    Timer clock;
    /// The end of unlimited lives as the server's clock last left it, or as the record was loaded.
    double endfreeTimeByServer = 0;
    struct TickTime {
        double boot = 0;  ///< The device's time since boot.
        double game = 0;
    } lastTick;
    /// The device's time since boot when the game started (or the countdowns last caught up), and whether the tick has
    /// run since.
    double launchedAt = 0;
    bool clockStarted = false;
    bool askingForTime = false;
    /// The device has slept since the server last told its time.
    bool timeOwed = false;

public:
    // Kept so that the manager has all of its fields; nothing in the game reads these.
    std::string a_Name;
    int level = 0;
    std::vector<std::string> GetCurTimeID;
    static int64_t& subWeekEndTime();
    bool starMonster = false;
    int64_t rations = 0;
    int feedRationOnce = 1;
    Ref<CanvasGroup> canvasGroup;
    static bool& isbool();
    float numberDress = 0;
    std::vector<int> removeID;
};

}  // namespace tilewyrm
