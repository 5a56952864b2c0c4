#pragma once

#include <functional>
#include <optional>

#include "engine/core/Signal.h"

namespace tilewyrm {

class Node;

/// Screens that may be shown soon. The renderer that draws next looks at one of them a frame, as if it were shown at
/// rest, and has its large art made on a thread of its own, so that the frame that first shows the screen finds the
/// art ready instead of making it.
namespace Preparation {

/// Called on the main thread when the request's turn comes; gives the node to prepare, or null for none.
using Maker = std::function<Node*()>;

struct Request {
    Maker make;
    /// Follows once the node has been looked at, for instance to remove a copy made only for this.
    Action done;
    /// The screen is sure to be shown next, so its large art is also read into memory ahead, a picture a frame. Art
    /// of screens that may well not open stays on disk only, where it costs no memory.
    bool inMemory = false;
};

/// Makes the queue of requests of the running engine, if there is none yet.
void Open();
/// Does nothing while no engine runs.
void Ask(Request request);
/// The oldest request not yet handed out.
std::optional<Request> Next();
/// Some request has not been handed out yet.
bool IsWaiting();

}  // namespace Preparation
}  // namespace tilewyrm
