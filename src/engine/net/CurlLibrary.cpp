// The functions of libcurl that the game calls, each handing its call on to the library, which is opened at the
// first of them: see SharedLibrary.

#include <curl/curl.h>

#include <cstdarg>

#include "engine/core/SharedLibrary.h"

namespace {

tilewyrm::SharedLibrary& Curl() {
    static tilewyrm::SharedLibrary library("libcurl.so.4");
    return library;
}

}  // namespace

// The header puts an enumeration before the "..." of the two functions that take a value of any type, which clang
// warns of. The enumerations are as wide as an int, so the value after one is found all the same.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wvarargs"
#endif

extern "C" {

curl_slist* curl_slist_append(curl_slist* list, const char* data) {
    TILEWYRM_REAL(Curl(), curl_slist_append);
    return real(list, data);
}

void curl_slist_free_all(curl_slist* list) {
    TILEWYRM_REAL(Curl(), curl_slist_free_all);
    real(list);
}

void curl_free(void* pointer) {
    TILEWYRM_REAL(Curl(), curl_free);
    real(pointer);
}

CURL* curl_easy_init() {
    TILEWYRM_REAL(Curl(), curl_easy_init);
    return real();
}

void curl_easy_cleanup(CURL* curl) {
    TILEWYRM_REAL(Curl(), curl_easy_cleanup);
    real(curl);
}

// The value's type follows from the option's number. Each is one machine word, but it is read as what it is.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    TILEWYRM_REAL(Curl(), curl_easy_setopt);
    va_list values;
    va_start(values, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = real(curl, option, va_arg(values, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        result = real(curl, option, va_arg(values, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        result = real(curl, option, va_arg(values, void (*)()));
    } else if (option < CURLOPTTYPE_BLOB) {
        result = real(curl, option, va_arg(values, curl_off_t));
    } else {
        result = real(curl, option, va_arg(values, void*));
    }
    va_end(values);
    return result;
}

// Every piece of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    TILEWYRM_REAL(Curl(), curl_easy_getinfo);
    va_list values;
    va_start(values, info);
    const CURLcode result = real(curl, info, va_arg(values, void*));
    va_end(values);
    return result;
}

const char* curl_easy_strerror(CURLcode code) {
    TILEWYRM_REAL(Curl(), curl_easy_strerror);
    return real(code);
}

char* curl_easy_escape(CURL* curl, const char* text, int length) {
    TILEWYRM_REAL(Curl(), curl_easy_escape);
    return real(curl, text, length);
}

char* curl_easy_unescape(CURL* curl, const char* text, int length, int* outLength) {
    TILEWYRM_REAL(Curl(), curl_easy_unescape);
    return real(curl, text, length, outLength);
}

CURLHcode curl_easy_header(CURL* curl, const char* name, size_t index, unsigned int origin, int request,
                           curl_header** found) {
    TILEWYRM_REAL(Curl(), curl_easy_header);
    return real(curl, name, index, origin, request, found);
}

CURLM* curl_multi_init() {
    TILEWYRM_REAL(Curl(), curl_multi_init);
    return real();
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    TILEWYRM_REAL(Curl(), curl_multi_cleanup);
    return real(multi);
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* curl) {
    TILEWYRM_REAL(Curl(), curl_multi_add_handle);
    return real(multi, curl);
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* curl) {
    TILEWYRM_REAL(Curl(), curl_multi_remove_handle);
    return real(multi, curl);
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    TILEWYRM_REAL(Curl(), curl_multi_perform);
    return real(multi, running);
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd extra[], unsigned int extraCount, int milliseconds, int* ready) {
    TILEWYRM_REAL(Curl(), curl_multi_poll);
    return real(multi, extra, extraCount, milliseconds, ready);
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
    TILEWYRM_REAL(Curl(), curl_multi_info_read);
    return real(multi, left);
}

}  // extern "C"
