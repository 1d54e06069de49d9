// The key decoder on any bytes from the terminal, in UTF-8 and in Latin-1: never a crash,
// always progress, bounded waits, and key texts within the contract (an ordinary key of
// one character, an extended key of character 0 and a scan code).
#include <array>
#include <cstdlib>
#include <string_view>

#include "common/key_decoder.hpp"
#include "common/keys.hpp"

namespace {

void check(const common::KeyDecoder& d, std::string_view bytes) {
    while (!bytes.empty()) {
        common::KeyDecoder::Step waiting = d.decode(bytes, false);
        common::KeyDecoder::Step s = waiting.used > 0 ? waiting : d.decode(bytes, true);
        if (s.used == 0 || s.used > bytes.size()) std::abort();
        if (waiting.used == 0 && bytes.size() > 4200) std::abort();  // an endless wait
        const std::string& k = s.key;
        if (k.size() > 2 || (k.size() == 2 && k[0] != '\0') || (k.size() == 1 && k[0] == '\0')) std::abort();
        bytes.remove_prefix(s.used);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    static const common::KeyDecoder utf8 = [] {
        common::KeyDecoder d = common::KeyDecoder::utf8();
        d.add("\x1b[11~", common::keys::extended(common::keys::scanF1));
        d.add("\x1bOP", common::keys::extended(common::keys::scanF1));
        return d;
    }();
    static const common::KeyDecoder latin1 = [] {
        std::array<char32_t, 96> upper{};
        for (size_t i = 0; i < upper.size(); ++i) upper[i] = static_cast<char32_t>(0xA0 + i);
        return common::KeyDecoder::eightBit(upper);
    }();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(utf8, bytes);
    check(latin1, bytes);
    return 0;
}
