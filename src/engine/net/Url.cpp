/*
 * Turns text into URL escapes and back, leaving the %XX work to curl and handling '+' itself. The
 * form functions join and split on '&' and '=' and pass each key and value through that pair; when
 * curl returns nothing, std::bad_alloc is thrown.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <boost/algorithm/string/replace.hpp>
#include <memory>
#include <new>

#include "engine/codec/Bytes.h"

namespace tilewyrm::Url {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

}  // namespace

std::string EscapePath(std::string_view text) {
    if (text.empty()) return {};  // To curl, a length of zero means "measure it yourself".
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), Bytes::Length(text)), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

std::string Escape(std::string_view text) {
    // By now a real plus is already %2B, so "a+b c" becomes "a%2Bb+c".
    return boost::replace_all_copy(EscapePath(text), "%20", "+");
}

std::string Unescape(std::string_view text) {
    std::string spaced(text);
    // Done before decoding, or a plus that comes from %2B would turn into a space too.
    std::ranges::replace(spaced, '+', ' ');
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, spaced.c_str(), Bytes::Length(spaced), &length), curl_free);
    if (!plain) throw std::bad_alloc();
    return {plain.get(), static_cast<size_t>(length)};
}

std::string EncodeForm(const Form& form) {
    std::string text;
    for (const auto& [key, value] : form) {
        if (!text.empty()) text += '&';
        text += Escape(key) + '=' + Escape(value);
    }
    return text;
}

Form DecodeForm(std::string_view text) {
    Form form;
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find('&'));
        text.remove_prefix(std::min(pair.size() + 1, text.size()));
        if (pair.empty()) continue;
        const std::string_view key = pair.substr(0, pair.find('='));
        // A pair without '=' gets an empty value, and "a=b=c" splits at the first one into "a" and
        // "b=c".
        form.emplace(Unescape(key), Unescape(pair.substr(std::min(key.size() + 1, pair.size()))));
    }
    return form;
}

std::string FileName(std::string_view url) {
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    // Without a slash, rfind gives npos and adding 1 wraps it to 0, so the whole path is the name.
    return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace tilewyrm::Url
