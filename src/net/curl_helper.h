#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"

namespace bxxl {

// One HTTP POST. post() prepares it and calls back a second later; whoever wants a body calls Run() in between.
class CurlHelper : public engine::Node {
public:
    using Completion = std::function<void(CurlHelper&)>;

    static std::shared_ptr<CurlHelper> initCurlHelper();
    CurlHelper();
    ~CurlHelper() override;

    // The helper and the target stay alive until the callback has run. Without a target it does not run.
    void post(std::string url, std::string data, std::shared_ptr<engine::Node> target, Completion callback);
    // Names a target without keeping it alive.
    void initTarget(std::weak_ptr<engine::Node> target, Completion callback);
    // Blocks, for 30 s at most. A failure leaves the result as far as it came.
    virtual void Run();
    void tick();

    // Emptied once the callback has run.
    std::string getResult() const;
    virtual void setUserData(std::any data);
    const std::any& getUserData() const;

private:
    static size_t write_data(char* bytes, size_t size, size_t count, void* result);

    std::string result_;
    std::string url_;
    std::string postData_;
    std::weak_ptr<engine::Node> target_;
    std::shared_ptr<engine::Node> heldTarget_;
    Completion callback_;
    std::any userData_;
};

}  // namespace bxxl
