// The local server's port. An input is all that one connection sends.

#include <arpa/inet.h>
#include <unistd.h>

#include "Harness.h"
#include "engine/net/Endpoint.h"
#include "standin/backend/LocalServer.h"

namespace tilewyrm::fuzz {

// Sends each input as raw bytes over a new loopback connection to one server that lives through
// the whole run. The replies are read but not judged: what must hold is that the server still
// accepts the next connection.
std::vector<std::string> Seeds() {
    return {"GET /uploadfiles/game/treasures.bundle HTTP/1.1\r\nRange: bytes=5-99\r\n\r\n",
            "HEAD /uploadfiles/game/..%2Fgifts.json HTTP/1.1\r\nRange: bytes=-5,7-\r\nAccept-Encoding: gzip\r\n\r\n",
            "POST /user.html?act=reg&sign=0 HTTP/1.1\r\nHost: s6.example\r\nContent-Length: 6\r\n\r\ntime=1",
            "POST /api/date.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n6\r\ntime=1\r\n0\r\n\r\n",
            "PUT / HTTP/1.0\r\nContent-Type: multipart/form-data; boundary=x\r\nContent-Length: 5\r\n\r\n--x--"};
}

void Try(const std::string& input) {
    static const backend::LocalServer server(ServerSetup());
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(Endpoint::Parse(server.Address()).port),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    Require(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
            "the server goes on listening");
    // The server may hang up before it has read everything. MSG_NOSIGNAL turns the SIGPIPE that
    // would end the process into an error, which is ignored.
    send(connection, input.data(), input.size(), MSG_NOSIGNAL);
    // Ends the input but leaves the reply readable. A request that promises more bytes than it
    // brings would otherwise keep both sides waiting.
    shutdown(connection, SHUT_WR);
    // Stops at 0, when the server has closed, or at -1, on an error.
    for (char buffer[4096]; recv(connection, buffer, sizeof buffer, 0) > 0;) {
    }
    close(connection);
}

}  // namespace tilewyrm::fuzz
