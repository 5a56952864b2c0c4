#pragma once

#include <functional>

namespace tilewyrm {

/// Calls `work` once with each number below `count`, spread over the machine's cores, and returns when all are done.
/// An exception that leaves one of the calls is thrown on.
void InParallel(size_t count, const std::function<void(size_t)>& work);

/// How many threads can run at once, at least 1.
size_t CoreCount();

}  // namespace tilewyrm
