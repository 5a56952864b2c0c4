// The one-second tick, and what follows from the server's time: a new day, a new week, refilled lives.

#include <algorithm>
#include <cmath>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/manager/GameManager.h"
#include "framework/record/DataManager.h"
#include "framework/record/RecordBounds.h"
#include "framework/record/SaveFile.h"
#include "framework/rules/DailyReset.h"
#include "framework/rules/Lives.h"
#include "framework/rules/WeeklyPrize.h"
#include "framework/util/Durations.h"
#include "framework/util/Utility.h"
#include "server/Network.h"
#include "server/protocol/Calendar.h"
#include "server/protocol/WholeNumberAt.h"

namespace tilewyrm {
namespace {

using OrbenoFW::Network;
using OrbenoFW::Calendar::DayEnd;

/// Seconds by which the two clocks of a tick may differ without a sleep, as their sums round differently.
constexpr double kClockNoise = 1e-3;

/// Anything that is not a place counts as 0, unplaced.
int RankOf(const Json& entry) {
    const int64_t rank = OrbenoFW::WholeNumberAt(entry, "pm_paiming").value_or(0);
    return rank > 0 && rank <= kMostRank ? static_cast<int>(rank) : 0;
}

}  // namespace

GameClockSignals& GameClockSignals::Instance() {
    return Engine::Service<GameClockSignals>();
}

void GameManager::Run() {
    // A tick stands for a second of game time, and after a sleep also for the time asleep, which no frame has seen. The
    // fractions count too, or a device that wakes often for a moment would count too much.
    const TickTime now{.boot = Device::SecondsSinceBoot(), .game = Time::Now()};
    const TickTime last = std::exchange(lastTick, now);
    const double gap = (now.boot - last.boot) - (now.game - last.game);
    const double asleep = gap > kClockNoise ? gap : 0;
    const double elapsed = 1 + asleep;
    timeOwed |= asleep > kMinute;

    PlayerData& record = Player();
    NoteGrantsByDeviceClock();
    // The last second of unlimited lives still shows.
    const bool unlimited = HasUnlimitedLives(record);
    CountDown(elapsed);
    GameClockSignals::Instance().secondPassed.Emit();
    freeTime = unlimited ? UnlimitedLivesText(record.freeTime) : "";

    if (!isStar) return;
    const int64_t serverNow = ServerNow();
    record.RemberCurMil = serverNow;
    // The server is asked again after a sleep, to be sure of the day and the week, until it answers.
    const bool due = timeOwed || IsNewDay(record, serverNow) || IsLifeDue(record, serverNow);
    if (!askingForTime && due) GetServerTime();
}

void GameManager::CountDown(double elapsed) {
    PlayerData& record = Player();
    if (record.RemainingTime > 1) record.RemainingTime = std::max<double>(1, record.RemainingTime - elapsed);
    if (HasUnlimitedLives(record)) record.freeTime = std::max<float>(0, record.freeTime - static_cast<float>(elapsed));
}

void GameManager::CatchUpBeforeTheTick() {
    // The countdowns stand still from the start of the game to the first tick, and catch up on that time once.
    if (clockStarted) return;
    const double now = Device::SecondsSinceBoot();
    CountDown(now - std::exchange(launchedAt, now));
}

void GameManager::StartClock() {
    CatchUpBeforeTheTick();
    clockStarted = true;
    const double now = Device::SecondsSinceBoot();
    clock.Cancel();
    lastTick = {.boot = now, .game = Time::Now()};
    clock = InvokeRepeating(1, 1, [this] { Run(); });
}

int64_t GameManager::ServerNow() const {
    const OrbenoFW::ServerClock& clock = Network::instance().clock;
    return clock.Heard() ? clock.Seconds() : Utility::GetDateTimeNow();
}

void GameManager::NoteGrantsByDeviceClock() {
    NoteGrantsByDeviceClock(!Network::instance().clock.Heard());
}

void GameManager::NoteGrantsByDeviceClock(bool byDevice) {
    PlayerData& record = Player();
    if (!byDevice || record.endfreeTime == endfreeTimeByServer) return;
    bool marked = std::exchange(record.endfreeTimeByDevice, record.endfreeTime > 0);
    // A grant kept with these lives has its end timed by the same clock.
    for (KeptGrant& grant : record.keptGrants) {
        if (grant.unlimitedEnd > 0 && grant.unlimitedEnd == record.endfreeTime) {
            marked &= std::exchange(grant.unlimitedEndByDevice, true);
        }
    }
    // Saved at once, so that a game killed after the grant's own save still moves it at the next first reply.
    if (record.endfreeTimeByDevice && !marked) SaveLocally();
}

void GameManager::GetServerTime() {
    Player().uid = UID() = Network::instance().userdata.uid;
    askingForTime = true;
    const double askedAt = Device::SecondsSinceBoot();
    // Unlimited lives won until the reply that sets the clock were timed by the device clock.
    const bool unheard = !Network::instance().clock.Heard();
    Network::instance().GetServerTime(WhileAlive(this, [this, askedAt, unheard](bool ok, const Json& reply) {
        askingForTime = false;
        if (ok) {
            NoteGrantsByDeviceClock(unheard);
            OnServerTime(reply, askedAt);
        } else if (isStar) {
            // Once the clock is set, the tick asks again as long as the time is due, as it is after a reply that the
            // clock refused.
            timeOwed |= Network::instance().clock.Refusing();
        } else {
            RetryLater([this] { GetServerTime(); });
        }
    }));
}

void GameManager::OnServerTime(const Json& reply, double askedAt) {
    const bool firstReply = !std::exchange(isStar, true);
    PlayerData& record = Player();
    const int64_t now = ServerNow();
    if (firstReply) RetimeUnlimitedLives(record, now, static_cast<double>(now) - Utility::GetDateTimeNow());
    record.RemberCurMil = loginTime() = now;
    // A reply that took longer than a sleep may have been written before the device slept, after the tick had seen
    // that sleep: the time is asked again.
    timeOwed = Device::SecondsSinceBoot() - askedAt > kMinute;
    if (IsNewDay(record, now)) ApplyDailyReset(record, now, std::max(reply.at("dend").get<int64_t>(), DayEnd(now)));
    CheckWeek(now, reply.at("wend"));
    RecomputeLives(record, now);
    endfreeTimeByServer = record.endfreeTime;
    EventManager::SendMsg();

    // A reward that the player left unclaimed waits for the server's clock, which times its unlimited lives.
    const int pendingRank = user_NetWorkPlayData.value().IsRewardRankPk;
    if (firstReply && pendingRank > 0) GameClockSignals::Instance().weeklyRewardDue.Emit(pendingRank);
}

void GameManager::CheckWeek(int64_t now, int64_t weekEnd) {
    NetWorkPlayData& copy = user_NetWorkPlayData.value();
    NoteServerWeek(Player(), copy, now, weekEnd);
    if (!IsWeekRankDue(Player(), copy, now, weekEnd)) return;

    Log::Info(fmt::format("上周时间： {}", copy.user_WeekEndTime));
    const auto onReply = [this, weekEnd](bool ok, const Json& reply) {
        if (ok) OnPastWeekRank(reply, weekEnd);
    };
    Network::instance().GetPMHist(OrbenoFW::PMType::pk, copy.user_WeekEndTime, "", "", WhileAlive(this, onReply));
}

void GameManager::OnPastWeekRank(const Json& reply, int64_t weekEnd) {
    const Json entry = reply.value("data", Json());
    if (entry.is_null()) Log::Info("进入null");
    const int rank = RankOf(entry);
    // Of two requests for one week only the first answer counts, or the week would pay twice.
    if (!TakeWeekRank(Player(), user_NetWorkPlayData.value(), rank, weekEnd)) return;

    Player().RemberCurMil = ServerNow();
    Log::Warning("每周清除数据");
    SavaData();
    if (rank > 0) GameClockSignals::Instance().weeklyRewardDue.Emit(rank);
}

bool GameManager::ClaimWeeklyPrize(const Reward& prize) {
    const bool given = tilewyrm::ClaimWeeklyPrize(Player(), user_NetWorkPlayData ? &*user_NetWorkPlayData : nullptr,
                                                  prize, ServerNow());
    SavaData();
    return given;
}

}  // namespace tilewyrm
