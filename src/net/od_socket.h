#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "protocol/descriptor.h"
#include "protocol/frame.h"

namespace bxxl {

// One TCP connection that carries framed messages. A thread of its own receives and queues them;
// every operation here belongs to the main thread.
class ODSocket {
public:
    // The bytes of the current connection. Every whole frame among those received has been queued.
    struct Traffic {
        uint64_t sent = 0;
        uint64_t received = 0;

        bool operator==(const Traffic&) const = default;
    };

    explicit ODSocket(int descriptor = Descriptor::None);
    ODSocket(const ODSocket&) = delete;
    ODSocket& operator=(const ODSocket&) = delete;

    // POSIX sockets need no start-up or clean-up.
    static int Init() { return 0; }
    static int Clean() { return 0; }
    static int GetError();
    // The first IPv4 address of a name, as a dotted quad.
    static std::optional<std::string> DnsParse(const std::string& name);

    // It must equal the server's.
    void setFrameKey(uint16_t key);

    // Closes what was open, and opens an IPv4 stream socket.
    bool Create();
    // Blocks, for 5 s at most once the name is resolved.
    bool Connect(const std::string& host, uint16_t port);
    void Close();
    bool isConnect() const;
    // A connection was lost, and that has not been handled yet.
    bool isDisConnect() const;
    Traffic traffic() const;
    // Whether a received message waits for Run().
    bool hasMessages() const;

    // The number of bytes, 0 while there is no connection, or -1 on failure.
    int Send(std::string_view bytes);
    int Recv(std::span<char> buffer);
    // Frames and sends a message, or discards it while there is no connection. Returns the size of the frame.
    int SendPack(std::string_view message);
    // Sends the parked frames, shortest first.
    void SendDiaoXianData();

    // Delivers the oldest queued message, if there is one.
    virtual void Run();
    virtual void OnRecv(std::string_view message) = 0;
    virtual void OnConnection() {}
    virtual void OnDisConnect() {}
    virtual void OnDisConnection();
    virtual std::string PackPacket(std::string_view message) const;
    // The message of a whole frame, unless the frame is not to be delivered. Runs on the receive thread.
    virtual std::optional<std::string> UnpackPacket(std::string_view frame) const;

    // The listening side.
    bool Bind(uint16_t port);
    bool Listen(int backlog);
    bool Accept(ODSocket& client, std::string* peerAddress = nullptr);
    // Takes over a descriptor.
    ODSocket& operator=(int descriptor);
    explicit operator int() const;

protected:
    ~ODSocket();

    // A subclass's destructor calls this first, as the thread uses the virtual operations. The line stays open: the
    // process is ending, and takes it along.
    void stopReceiving();
    // Runs once for a frame that could not be sent; a further failure meanwhile loses the connection.
    virtual void recoverFromFailedSend(std::string frame);
    void markLost();
    // Keeps a frame for SendDiaoXianData, in place of any other of its size.
    void park(std::string frame);
    void clearPark();
    void resetSocket();
    static void logReceiveError();

private:
    // Shared with the receive thread, so that a number is never closed, and perhaps reused, while the thread reads it.
    using SharedDescriptor = std::shared_ptr<Descriptor>;

    void RecvFunc();
    SharedDescriptor awaitConnection();
    void receiveFrom(const SharedDescriptor& socket);
    bool queueFrames(const SharedDescriptor& socket, std::string& pending, size_t newBytes);
    bool pauseAfterError(const SharedDescriptor& socket);
    bool isCurrent(const SharedDescriptor& socket) const;
    void replaceSocket(int descriptor);

    // Main thread only.
    std::map<size_t, std::string> park_;
    bool recovering_ = false;

    std::atomic<uint16_t> frameKey_ = DefaultFrameKey;
    std::atomic<bool> connected_ = false;
    std::atomic<bool> dropped_ = false;

    mutable std::mutex lock_;  // guards what follows; only the main thread replaces the socket
    std::condition_variable changed_;
    SharedDescriptor socket_;
    std::deque<std::string> received_;
    Traffic traffic_;
    bool stopping_ = false;

    Descriptor wakeUp_;  // readable once the receive thread is to stop
    std::thread receiver_;
};

}  // namespace bxxl
