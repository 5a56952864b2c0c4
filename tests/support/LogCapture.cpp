/*
 * Stores the text of each message, and turns errors still held at destruction into test failures.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tilewyrm {

// The listener is declared last, so both vectors exist before it starts and outlive it.
LogCapture::LogCapture()
    : listener([this](const LogMessage& message) {
          lines.push_back(message.text);
          if (message.type != LogType::Log && message.type != LogType::Warning) errors.push_back(message.text);
      }) {}

LogCapture::~LogCapture() {
    for (const auto& error : errors) ADD_FAILURE() << "logged: " << error;
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace tilewyrm
