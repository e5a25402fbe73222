/*
 * Carries framed messages over a TCP socket, with a receive thread of its own. That thread waits
 * for a connection, cuts the incoming bytes into frames, unpacks them and queues the messages;
 * Run() hands them on one at a time in the caller's thread. The lock guards the queue, the traffic
 * counts and the replacement of the socket, and a condition variable tells the thread of changes.
 * Closing on purpose only clears connected_, while a loss also sets dropped_, which stays until
 * OnDisConnection() or resetSocket().
 */
#include "net/od_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/log.h"

namespace bxxl {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto ConnectTimeout = 5s;
constexpr auto SendTimeout = 5s;
constexpr auto ReceiveRetryDelay = 50ms;

std::optional<in_addr> resolve(const std::string& name) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);
    // The cast holds because only AF_INET was asked for. The first address found is used.
    return reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
}

std::string dottedQuad(in_addr address) {
    // In host order the first part is the top byte: 0x01020304 gives 1, 2, 3 and 4.
    const uint32_t bits = ntohl(address.s_addr);
    return fmt::sprintf("%u.%u.%u.%u", bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

// Takes a point in time, not a duration, so that a poll interrupted by a signal resumes with only
// the time left.
bool awaitWritable(int socket, Clock::time_point deadline) {
    pollfd watch{.fd = socket, .events = POLLOUT};
    while (true) {
        // Rounds up, so 0.4 ms left still waits 1 ms instead of spinning with a timeout of 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms) return false;
        const int ready = poll(&watch, 1, static_cast<int>(left.count()));
        if (ready >= 0 || errno != EINTR) return ready > 0;
    }
}

bool connectInTime(int socket, const sockaddr_in& address) {
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    if (errno != EINPROGRESS || !awaitWritable(socket, Clock::now() + ConnectTimeout)) return false;
    // Writable only means that the attempt has ended; SO_ERROR tells whether it succeeded.
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return false;
    // Puts the outcome where GetError() finds it.
    errno = error;
    return error == 0;
}

bool isTransient(int error) {
    return error == EAGAIN || error == EINTR;
}

}  // namespace

ODSocket::ODSocket(int descriptor)
    : socket_(std::make_shared<Descriptor>(descriptor)),
      wakeUp_(eventfd(0, EFD_CLOEXEC)),
      receiver_(&ODSocket::RecvFunc, this) {}

ODSocket::~ODSocket() {
    // The thread uses this object, so it has to end before the members are destroyed.
    stopReceiving();
}

int ODSocket::GetError() {
    return errno;
}

std::optional<std::string> ODSocket::DnsParse(const std::string& name) {
    const auto address = resolve(name);
    return address ? std::optional(dottedQuad(*address)) : std::nullopt;
}

void ODSocket::setFrameKey(uint16_t key) {
    frameKey_ = key;
}

bool ODSocket::Create() {
    replaceSocket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return socket_->isOpen();
}

bool ODSocket::Connect(const std::string& host, uint16_t port) {
    const auto address = resolve(host);
    if (!address) return false;
    socket_->tuneForMessages();
    if (!connectInTime(socket_->get(), {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = *address}))
        return false;

    // Set under the lock, so the receive thread cannot miss the notification between its check and
    // its wait.
    const std::scoped_lock guard(lock_);
    connected_ = true;
    changed_.notify_one();
    return true;
}

void ODSocket::Close() {
    replaceSocket(Descriptor::None);
}

void ODSocket::replaceSocket(int descriptor) {
    const std::scoped_lock guard(lock_);
    // Wakes the receive thread, which then lets go of the old socket too.
    if (socket_->isOpen()) shutdown(socket_->get(), SHUT_RDWR);
    // The receive thread may still hold the old descriptor through its own pointer; replacing the
    // pointer is what makes isCurrent() false for it.
    socket_ = std::make_shared<Descriptor>(descriptor);
    connected_ = false;
    traffic_ = {};
    changed_.notify_one();
}

bool ODSocket::isConnect() const {
    return connected_;
}

bool ODSocket::isDisConnect() const {
    return dropped_;
}

ODSocket::Traffic ODSocket::traffic() const {
    const std::scoped_lock guard(lock_);
    return traffic_;
}

bool ODSocket::hasMessages() const {
    const std::scoped_lock guard(lock_);
    return !received_.empty();
}

int ODSocket::Send(std::string_view bytes) {
    // SendPack() counts 0 as no failure, so sending while unconnected starts no recovery.
    if (!connected_) return 0;
    // One deadline for all the waits of this call, however many parts the bytes go out in.
    const auto deadline = Clock::now() + SendTimeout;
    for (std::string_view left = bytes; !left.empty();) {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE,
        // which ends the process by default.
        const ssize_t sent = ::send(socket_->get(), left.data(), left.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            // If 60 of 100 bytes were taken, the loop goes on with the other 40.
            left.remove_prefix(sent);
        } else if (sent == 0 || !isTransient(errno) || !awaitWritable(socket_->get(), deadline)) {
            return -1;
        }
    }
    const std::scoped_lock guard(lock_);
    traffic_.sent += bytes.size();
    return static_cast<int>(bytes.size());
}

int ODSocket::Recv(std::span<char> buffer) {
    return static_cast<int>(recv(socket_->get(), buffer.data(), buffer.size(), 0));
}

int ODSocket::SendPack(std::string_view message) {
    std::string frame = PackPacket(message);
    const auto size = static_cast<int>(frame.size());
    if (Send(frame) >= 0) return size;

    // A send that fails during the recovery ends here instead of starting another recovery inside
    // it.
    if (recovering_) {
        markLost();
    } else {
        recovering_ = true;
        recoverFromFailedSend(std::move(frame));
        recovering_ = false;
    }
    return size;
}

void ODSocket::recoverFromFailedSend(std::string) {
    markLost();
}

void ODSocket::markLost() {
    // Closing first makes the socket no longer current, so the receive thread does not report the
    // same loss again.
    Close();
    dropped_ = true;
}

void ODSocket::park(std::string frame) {
    const size_t size = frame.size();
    // The length is the key: a frame of 40 bytes replaces one of 40 bytes parked earlier.
    park_[size] = std::move(frame);
}

void ODSocket::clearPark() {
    park_.clear();
}

void ODSocket::SendDiaoXianData() {
    for (const auto& [size, frame] : park_) Send(frame);
    clearPark();
}

void ODSocket::resetSocket() {
    Close();
    clearPark();
    dropped_ = false;
    frameKey_ = DefaultFrameKey;
    const std::scoped_lock guard(lock_);
    // Comes after Close(), since queueFrames() adds nothing for a replaced socket and the queue
    // therefore stays empty.
    received_.clear();
}

void ODSocket::Run() {
    std::unique_lock guard(lock_);
    if (received_.empty()) return;
    const std::string message = std::move(received_.front());
    received_.pop_front();
    // Released before the call, because handling a message may send or close, and both take the
    // lock.
    guard.unlock();
    OnRecv(message);
}

void ODSocket::OnDisConnection() {
    dropped_ = false;
}

std::string ODSocket::PackPacket(std::string_view message) const {
    return packFrame(message, frameKey_);
}

std::optional<std::string> ODSocket::UnpackPacket(std::string_view frame) const {
    return unpackFrame(frame, frameKey_);
}

void ODSocket::logReceiveError() {
    engine::logLine("===============OnRecv error===============");
}

bool ODSocket::Bind(uint16_t port) {
    return socket_->bindTo(INADDR_ANY, port);
}

bool ODSocket::Listen(int backlog) {
    return listen(socket_->get(), backlog) == 0;
}

bool ODSocket::Accept(ODSocket& client, std::string* peerAddress) {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    const int accepted = accept4(socket_->get(), reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
    if (accepted < 0) return false;
    // Uses operator=(int), which also shuts down any socket the client had open.
    client = accepted;
    if (peerAddress) *peerAddress = dottedQuad(peer.sin_addr);
    return true;
}

ODSocket& ODSocket::operator=(int descriptor) {
    replaceSocket(descriptor);
    return *this;
}

ODSocket::operator int() const {
    return socket_->get();
}

void ODSocket::stopReceiving() {
    if (!receiver_.joinable()) return;
    {
        const std::scoped_lock guard(lock_);
        // The flag with its notification reaches a thread waiting for a connection or pausing; the
        // write below reaches one blocked in poll.
        stopping_ = true;
        changed_.notify_one();
    }
    const uint64_t once = 1;
    if (write(wakeUp_.get(), &once, sizeof once) < 0) Close();  // which wakes it too
    receiver_.join();
    socket_->release();
}

void ODSocket::RecvFunc() {
    while (const SharedDescriptor socket = awaitConnection()) {
        receiveFrom(socket);
        const std::scoped_lock guard(lock_);
        if (stopping_ || !isCurrent(socket)) continue;  // the main thread ended it, which is no loss
        dropped_ = true;
        // Makes awaitConnection() wait for the next Connect() instead of returning the dead
        // socket.
        connected_ = false;
    }
}

ODSocket::SharedDescriptor ODSocket::awaitConnection() {
    std::unique_lock guard(lock_);
    changed_.wait(guard, [this] { return stopping_ || connected_; });
    // Returns a shared pointer taken under the lock, so the thread keeps this descriptor even if
    // the main thread replaces it.
    return stopping_ ? nullptr : socket_;
}

// Returns when the connection is over; a frame that has only partly arrived goes with it.
void ODSocket::receiveFrom(const SharedDescriptor& socket) {
    // Keeps an incomplete frame until later reads bring the rest.
    std::string pending;
    while (true) {
        std::array<pollfd, 2> watch{{{.fd = socket->get(), .events = POLLIN}, {.fd = wakeUp_.get(), .events = POLLIN}}};
        // Waits without limit; data, a shutdown of the socket or wakeUp_ ends it.
        poll(watch.data(), watch.size(), -1);
        // Nothing reads the event, so it stays set and later polls return at once too.
        if (watch[1].revents != 0) return;
        const ssize_t count = socket->receiveInto(pending);
        if (count == 0) return;
        if (count > 0 && !queueFrames(socket, pending, count)) return;
        if (count < 0 && !isTransient(errno) && !pauseAfterError(socket)) return;
    }
}

// False when nothing more is to be read: the stream cannot be framed, or the socket has been replaced.
bool ODSocket::queueFrames(const SharedDescriptor& socket, std::string& pending, size_t newBytes) {
    const Frames frames = takeFrames(pending);
    std::vector<std::string> messages;
    // Unpacked before the lock is taken, so the main thread is not held up. A bad frame is logged
    // and skipped, and those after it still count.
    for (const std::string& frame : frames.whole) {
        if (auto message = UnpackPacket(frame)) {
            messages.push_back(std::move(*message));
        } else {
            logReceiveError();
        }
    }

    const std::scoped_lock guard(lock_);
    if (!isCurrent(socket)) return false;
    // Precedes the check for a broken stream, so the whole frames that came before the break are
    // still delivered.
    std::ranges::move(messages, std::back_inserter(received_));
    if (frames.broken) return false;
    traffic_.received += newBytes;
    return true;
}

bool ODSocket::pauseAfterError(const SharedDescriptor& socket) {
    std::unique_lock guard(lock_);
    // True after the full 50 ms, meaning try again; false as soon as the thread is stopping or the
    // socket has been replaced.
    return !changed_.wait_for(guard, ReceiveRetryDelay, [&] { return stopping_ || !isCurrent(socket); });
}

bool ODSocket::isCurrent(const SharedDescriptor& socket) const {
    // Compares the shared pointers, not the descriptor numbers, which the system reuses. Callers
    // hold the lock.
    return socket == socket_;
}

}  // namespace bxxl
