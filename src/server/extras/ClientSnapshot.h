#pragma once

#include <boost/describe/class.hpp>

#include "server/Network.h"

namespace tilewyrm::OrbenoFW {

/// The client's own state, which the test screen uploads as a sample record. The credentials are left out: the
/// account name, both passwords, the token and the secret.
struct ClientSnapshot {
    struct Login {
        std::string sid, scode, kf, country, continent, serip, paramsip, nickname, uid;
        int savever = 0, icon = 0, iconk = 0;
    };

    static ClientSnapshot Of(const Network& net) {
        const Network::UserData& user = net.userdata;
        return {net.Pause,
                {user.sid, user.scode, user.kf, user.country, user.continent, user.serip, user.paramsip, user.nickname,
                 user.uid, user.savever, user.icon, user.iconk},
                net.server_list,
                net.cursertime(),
                net.day_end,
                net.day_end_last,
                net.week_end,
                net.week_end_last,
                net.verlist};
    }

    bool Pause = false;
    Login userdata;
    Json server_list;
    int64_t cursertime = 0, day_end = 0, day_end_last = 0, week_end = 0, week_end_last = 0;
    Json verlist;
};
BOOST_DESCRIBE_STRUCT(ClientSnapshot::Login, (),
                      (sid, scode, kf, country, continent, serip, paramsip, nickname, uid, savever, icon, iconk))
BOOST_DESCRIBE_STRUCT(ClientSnapshot, (),
                      (Pause, userdata, server_list, cursertime, day_end, day_end_last, week_end, week_end_last,
                       verlist))

}  // namespace tilewyrm::OrbenoFW
