#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

namespace tilewyrm::OrbenoFW {

/// Where the servers are and how long to wait for them: `settings/OrbFWSettings.json`.
struct OrbFWSettings {
    /// The record of this run: the stored one, or these defaults when there is none.
    static OrbFWSettings& Instance();
    /// The stored record, if there is a sound one.
    static std::optional<OrbFWSettings> NullableInstance();

    /// The domain that ends every host name.
    std::string 服务器域名 = "tilewyrm.example";
    /// The development server's host label.
    std::string 开发服服务器名称 = "dev";
    /// The production server's host label.
    std::string 正式服服务器名称 = "live";
    /// A request's time-out, and the pause after a failed one, in seconds.
    int 网络模块默认超时秒数 = 8;
};
BOOST_DESCRIBE_STRUCT(OrbFWSettings, (), (服务器域名, 开发服服务器名称, 正式服服务器名称, 网络模块默认超时秒数))

}  // namespace tilewyrm::OrbenoFW
