// The one-second tick, and what follows from the server's time: a new day, a new week, refilled lives.

#include <algorithm>
#include <cmath>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/manager/GameManager.h"
#include "framework/record/DataManager.h"
#include "framework/record/RecordBounds.h"
#include "framework/rules/DailyReset.h"
#include "framework/rules/Lives.h"
#include "framework/util/Durations.h"
#include "framework/util/Utility.h"
#include "server/Network.h"
#include "server/protocol/WholeNumberAt.h"

namespace tilewyrm {
namespace {

using OrbenoFW::Network;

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
    // A tick stands for a second of game time, and after a sleep also for the time asleep, which no frame has seen.
    const TickTime now{.boot = Device::SecondsSinceBoot(), .game = Time::Now()};
    const TickTime last = std::exchange(lastTick, now);
    const double asleep = std::max<double>(0, std::llround((now.boot - last.boot) - (now.game - last.game)));
    const double elapsed = 1 + asleep;
    timeOwed |= asleep > kMinute;

    PlayerData& record = Player();
    if (record.RemainingTime > 1) record.RemainingTime = std::max<double>(1, record.RemainingTime - elapsed);
    GameClockSignals::Instance().secondPassed.Emit();
    if (HasUnlimitedLives(record)) {
        record.freeTime = std::max<float>(0, record.freeTime - static_cast<float>(elapsed));
        freeTime = UnlimitedLivesText(record.freeTime);
    } else {
        freeTime = "";
    }

    if (!isStar) return;
    record.RemberCurMil = ServerNow();
    // The server is asked again after a sleep, to be sure of the day and the week, until it answers.
    if (!askingForTime && (timeOwed || IsNewDay(record) || IsLifeDue(record))) GetServerTime();
}

int64_t GameManager::ServerNow() const {
    if (!isStar) return Utility::GetDateTimeNow();
    return lastReply.serverTime + std::llround(Device::SecondsSinceBoot() - lastReply.bootTime);
}

void GameManager::GetServerTime() {
    Player().uid = UID() = Network::instance().userdata.uid;
    askingForTime = true;
    const double askedAt = Device::SecondsSinceBoot();
    Network::instance().GetServerTime(WhileAlive(this, [this, askedAt](bool ok, const Json& reply) {
        askingForTime = false;
        if (ok) {
            OnServerTime(reply, askedAt);
        } else if (!isStar) {
            // Once the clock is set, the tick asks again as long as the time is due.
            RetryLater([this] { GetServerTime(); });
        }
    }));
}

void GameManager::OnServerTime(const Json& reply, double askedAt) {
    const bool firstReply = !std::exchange(isStar, true);
    PlayerData& record = Player();
    record.RemberCurMil = loginTime() = reply.at("systime");
    // The server read its clock at some moment between the request and this reply, so the clock goes on from the
    // request: it is never behind the server's, and no life spent by it is back early. A reply that took longer than a
    // sleep may have been written before the device slept, after the tick had seen that sleep: the time is asked again.
    lastReply = {.serverTime = record.RemberCurMil, .bootTime = askedAt};
    timeOwed = Device::SecondsSinceBoot() - askedAt > kMinute;
    if (IsNewDay(record)) ApplyDailyReset(record, reply.at("dend"));
    CheckWeek(record.RemberCurMil, reply.at("wend"));
    RecomputeLives(record);
    EventManager::SendMsg();

    // A reward that the player left unclaimed waits for the server's clock, which times its unlimited lives.
    const int pendingRank = user_NetWorkPlayData.value().IsRewardRankPk;
    if (firstReply && pendingRank > 0) GameClockSignals::Instance().weeklyRewardDue.Emit(pendingRank);
}

void GameManager::CheckWeek(int64_t now, int64_t weekEnd) {
    NetWorkPlayData& copy = user_NetWorkPlayData.value();
    if (Player().remberWeek == 0) Player().remberWeek = weekEnd;
    if (copy.user_WeekEndTime == 0) copy.user_WeekEndTime = weekEnd;
    // The copy holds one pending rank, so a further week waits until that one is claimed.
    if (Player().remberWeek == weekEnd || copy.IsRewardRankPk > 0) return;

    Log::Info(fmt::format("上周时间： {}", copy.user_WeekEndTime));
    const auto onReply = [this, now, weekEnd](bool ok, const Json& reply) {
        // Of two requests for one week only the first answer counts, or the week would pay twice.
        if (ok && Player().remberWeek != weekEnd) OnPastWeekRank(reply, now, weekEnd);
    };
    Network::instance().GetPMHist(OrbenoFW::PMType::pk, copy.user_WeekEndTime, "", "", WhileAlive(this, onReply));
}

void GameManager::OnPastWeekRank(const Json& reply, int64_t askedAt, int64_t weekEnd) {
    const Json entry = reply.value("data", Json());
    if (entry.is_null()) Log::Info("进入null");
    const int rank = RankOf(entry);
    user_NetWorkPlayData->IsRewardRankPk = rank;

    Player().remberWeek = weekEnd;
    Player().RemberCurMil = askedAt;
    Log::Warning("每周清除数据");
    SavaData();
    if (rank > 0) GameClockSignals::Instance().weeklyRewardDue.Emit(rank);
}

}  // namespace tilewyrm
