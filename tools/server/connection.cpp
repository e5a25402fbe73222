/*
 * Moves bytes between a socket and two buffers: receive() drains the socket and unpacks whole
 * frames, while sends only queue until flush() writes some out. After a hang-up nothing more is
 * read, but queued output may still leave.
 */
#include "tools/server/connection.h"

#include <cerrno>
#include <sys/socket.h>

#include "protocol/frame.h"

namespace bxxl::practice {
namespace {

bool isTransient(int error) {
    return error == EAGAIN || error == EINTR;
}

}  // namespace

Connection::Connection(Descriptor socket, uint16_t peerPort, uint16_t frameKey)
    : socket_(std::move(socket)), peerPort_(peerPort), frameKey_(frameKey) {
    socket_.tuneForMessages();
}

std::vector<std::string> Connection::receive() {
    if (hungUp_) return {};
    ssize_t count = 0;
    while ((count = socket_.receiveInto(incoming_)) > 0) bytesReceived_ += count;
    // Zero means that the peer has closed; errno counts only after a negative result. Frames that
    // came in before the end are still unpacked below.
    if (count == 0 || !isTransient(errno)) hangUp();

    const Frames frames = takeFrames(incoming_);
    if (frames.broken) hangUp();
    std::vector<std::string> messages;
    for (const std::string& frame : frames.whole) {
        if (auto message = unpackFrame(frame, frameKey_)) {
            messages.push_back(std::move(*message));
        } else {
            fmt::print(stderr, "practice server: dropped a frame; is the client's frame key the same?\n");
        }
    }
    return messages;
}

void Connection::sendMessage(std::string_view message) {
    sendBytes(packFrame(message, frameKey_));
}

void Connection::sendBytes(std::string_view bytes) {
    outgoing_ += bytes;
    bytesSent_ += bytes.size();
}

void Connection::flush(size_t maxBytes) {
    if (outgoing_.empty()) return;
    const ssize_t count = ::send(socket_.get(), outgoing_.data(), std::min(maxBytes, outgoing_.size()), MSG_NOSIGNAL);
    if (count >= 0) {
        // A short send keeps the rest: 10 bytes waiting and 4 taken leave 6.
        outgoing_.erase(0, count);
    } else if (!isTransient(errno)) {
        // Without this, isFinished() would stay false for output that can no longer go out.
        outgoing_.clear();
        hangUp();
    }
}

}  // namespace bxxl::practice
