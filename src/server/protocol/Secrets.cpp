#include "server/protocol/Secrets.h"

#include <array>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace tilewyrm::OrbenoFW {
namespace {

/// The account name goes by many keys, and is a secret under each because the game uses it as the password.
constexpr std::array kSecretKeys = {"t",     "token", "secret", "gamedata_pwd", "savepwd", "pwd",     "pass",
                                    "mname", "uname", "mac",    "macode",       "openid",  "username"};

/// Masks from after each `opening` up to the first of `terminators` that no backslash escapes.
void MaskAfter(std::string& text, const std::string& opening, std::string_view terminators) {
    for (size_t start = 0; (start = text.find(opening, start)) != std::string::npos;) {
        start += opening.size();
        size_t end = start;
        while (end < text.size() && terminators.find(text[end]) == std::string_view::npos) {
            end += text[end] == '\\' ? 2 : 1;
        }
        text.replace(start, end - start, kMasked);
    }
}

void MaskMembers(Json& value) {
    if (!value.is_structured()) return;
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (value.is_object() && std::ranges::find(kSecretKeys, member.key()) != kSecretKeys.end()) *member = kMasked;
        MaskMembers(*member);
    }
}

}  // namespace

std::string MaskSecrets(std::string_view text) {
    std::string masked(text);
    for (const std::string key : kSecretKeys) {
        MaskAfter(masked, '"' + key + "\":\"", "\"");
        MaskAfter(masked, '&' + key + '=', "& \n\"");
    }
    return masked;
}

std::string MaskedText(const Json& reply) {
    Json masked = reply;
    MaskMembers(masked);
    return JsonText(masked);
}

}  // namespace tilewyrm::OrbenoFW
