#include "login/servers/section_cache.h"

#include <fstream>

#include "engine/user_defaults.h"
#include "net/answer.h"
#include "platform/java_bridge.h"
#include "protocol/account_records.h"
#include "protocol/frame.h"
#include "protocol/responses.h"
#include "protocol/wire.h"

namespace bxxl {
namespace {

constexpr const char* FileName = "sectionData.dat";

bool isWholeList(std::string_view message) {
    CInputStream in(message);
    if (read<MessageId>(in) != pt_SectionGet_RESP::id || readResult(in).failed) return false;
    readList<SectionData_NET>(in);
    return !in.isDamaged();
}

}  // namespace

void saveSectionCache(std::string_view message) {
    if (!isWholeList(message)) return;
    if (const std::string path = getSDFileTree(FileName); !path.empty()) engine::writeFileAtomically(path, message);
}

std::string loadSectionCache() {
    std::ifstream file(getSDFileTree(FileName), std::ios::binary);
    std::string message(MaxMessageSize, '\0');
    message.resize(file.read(message.data(), std::ssize(message)).gcount());
    return isWholeList(message) ? message : std::string();
}

}  // namespace bxxl
