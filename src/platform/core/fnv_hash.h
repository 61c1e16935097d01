// FNV-1a, 64 bits: a fast hash of bytes, plenty to tell one file's contents from another and to
// catch a damaged or cut-short file. No defence against a file made to match on purpose.
#pragma once

#include <cstddef>
#include <cstdint>

namespace longshot {

class Fnv {
public:
    void add(const void* bytes, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
    }
    template <class T>
    void add(const T& value) {
        add(&value, sizeof value);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace longshot
