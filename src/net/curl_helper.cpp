/*
 * Prepares an HTTP POST and calls back one second later, from a timer that runs apart from the
 * scene. post() stores the request and starts the timer; tick() clears the stored target and
 * callback, then calls back if the target still exists. Nothing is sent unless Run() is called,
 * which blocks its caller while libcurl fills the result through write_data().
 */
#include "net/curl_helper.h"

#include <curl/curl.h>

#include "engine/director.h"

namespace bxxl {
namespace {

constexpr float TickSeconds = 1;
constexpr long TimeoutSeconds = 30;

// Runs, off the scene, one timer for each helper that waits for its tick. The timer keeps its helper alive.
std::shared_ptr<engine::Node> pendingPosts() {
    // Weak, so that this variable does not keep the node alive; once it is gone, the next call
    // starts another.
    static std::weak_ptr<engine::Node> running;
    auto node = running.lock();
    if (!node) {
        running = node = engine::make<engine::Node>();
        engine::director().runDetached(node);
    }
    return node;
}

// The address is unique among living helpers, so tick() removes its own timer and no other.
std::string timerOf(const CurlHelper* helper) {
    return fmt::to_string(fmt::ptr(helper));
}

}  // namespace

std::shared_ptr<CurlHelper> CurlHelper::initCurlHelper() {
    return engine::make<CurlHelper>();
}

CurlHelper::CurlHelper() {
    // libcurl counts these calls, so each needs the cleanup in the destructor.
    curl_global_init(CURL_GLOBAL_ALL);
}

CurlHelper::~CurlHelper() {
    curl_global_cleanup();
}

void CurlHelper::post(std::string url, std::string data, std::shared_ptr<engine::Node> target, Completion callback) {
    result_.clear();
    url_ = std::move(url);
    postData_ = std::move(data);
    // Copies the pointer, which the next line moves away.
    initTarget(target, std::move(callback));
    heldTarget_ = std::move(target);
    pendingPosts()->scheduleOnce(timerOf(this), TickSeconds, [this, alive = shared_from_this()] { tick(); });
}

void CurlHelper::initTarget(std::weak_ptr<engine::Node> target, Completion callback) {
    target_ = std::move(target);
    callback_ = std::move(callback);
}

void CurlHelper::Run() {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request) return;
    curl_easy_setopt(request.get(), CURLOPT_URL, url_.c_str());
    // With an explicit size, a body that contains zero bytes is sent whole.
    curl_easy_setopt(request.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(postData_.size()));
    // libcurl does not copy these bytes, so postData_ must stay unchanged until the request ends.
    curl_easy_setopt(request.get(), CURLOPT_POSTFIELDS, postData_.data());
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, write_data);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &result_);
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_perform(request.get());
}

size_t CurlHelper::write_data(char* bytes, size_t size, size_t count, void* result) {
    static_cast<std::string*>(result)->append(bytes, size * count);
    // Any other number would make libcurl abort the transfer.
    return size * count;
}

void CurlHelper::tick() {
    // Let go first, since the callback may post again.
    engine::director().keepUntilFrameEnd(shared_from_this());
    // Destroys the timer's lambda and its reference to this helper.
    pendingPosts()->unschedule(timerOf(this));
    const auto target = std::exchange(target_, {}).lock();
    const Completion callback = std::exchange(callback_, {});
    heldTarget_.reset();

    if (target && callback) callback(*this);
    result_.clear();
}

std::string CurlHelper::getResult() const {
    return result_;
}

void CurlHelper::setUserData(std::any data) {
    userData_ = std::move(data);
}

const std::any& CurlHelper::getUserData() const {
    return userData_;
}

}  // namespace bxxl
