#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tilewyrm {

/// Named values of a URL query or of a posted form, ordered by key.
using Form = std::map<std::string, std::string, std::less<>>;

/// The form encoding of URLs: UTF-8 bytes as %XX, a space as '+'.
namespace Url {

std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);
/// For one step of a path, where a space is "%20".
std::string EscapePath(std::string_view text);

/// "a=1&b=x+y"
std::string EncodeForm(const Form& form);
/// Of two values for one key, the first counts.
Form DecodeForm(std::string_view text);

/// What follows the last '/' of the path, without any query or fragment.
std::string FileName(std::string_view url);

}  // namespace Url
}  // namespace tilewyrm
