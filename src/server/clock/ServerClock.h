#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace tilewyrm::OrbenoFW {

/// The one clock of the server's time in a run. It is set by the server's replies and carried on between them by the
/// device's time since boot, which counts the time asleep too and which the player cannot set.
///
/// The rule: the first reply of a run sets it. After that it never steps back: a reply behind it moves nothing, and
/// the clock goes on until the server's time passes it. A reply more than `kMostAhead` ahead of it is not taken, since
/// no sleep that the clock has not seen can make one, and the time is to be asked again. Only when the next reply tells
/// the same time, carried on, is it taken: the server's clock has been set on, or this run's first reply was far
/// behind, and a clock that waited for the server to pass it would wait for days.
class ServerClock {
public:
    /// How far a reply may be ahead of the clock carried on since the last one.
    static constexpr double kMostAhead = 86400;
    /// Seconds by which two replies that tell the same time may differ, as a server tells whole seconds.
    static constexpr double kAgreeing = 2;
    /// Seconds after which a reply is slow.
    static constexpr double kSlowReply = 2;

    enum class Taken {
        /// The reply set the clock, or moved it on.
        Set,
        /// The reply was behind the clock, which goes on as it was.
        Held,
        /// The reply was too far ahead, and the clock goes on as it was.
        Refused,
    };

    /// Takes the server's time `serverTime` of a reply to a request that went out `askedAt` seconds after boot. The
    /// server read its clock at some moment between the request and the reply. After a quick reply the clock goes on
    /// from the request, and so is never behind the server's; after a slow one, such as one that the device slept
    /// through, from the reply, since a clock ahead of the server's would stay so for the rest of the run.
    Taken Take(int64_t serverTime, double askedAt);

    /// Whether a reply has set the clock in this run.
    bool Heard() const { return heard; }
    /// Whether the last reply was refused, so that the time is to be asked again.
    bool Refusing() const { return refused.has_value(); }
    /// The server's time now, with the fraction of a second; 0 until the first reply.
    double Now() const;
    /// The same at `bootTime` seconds after boot.
    double At(double bootTime) const;
    /// The whole seconds of `Now`.
    int64_t Seconds() const;

private:
    bool heard = false;
    /// The server's time that the clock goes on from, and the time since boot at that moment.
    double serverTime = 0;
    double bootTime = 0;
    /// The last reply refused, as the clock would have gone on from it; none once a reply has been taken or held.
    std::optional<std::pair<double, double>> refused;
};

}  // namespace tilewyrm::OrbenoFW
