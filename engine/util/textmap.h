#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel {

// A map from text to values for the caches the pass asks once per word:
// the keys sit side by side in one buffer and the slots are a flat table
// probed in a line, so a lookup is a hash of the word and a probe or two,
// with no allocation. Values stay where they are while the map grows.
template <typename T> class TextMap {
  public:
    size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }

    void clear() {
        keys_.clear();
        nodes_.clear();
        slots_.clear();
    }

    // The value of key, or nullptr.
    T* find(std::string_view key) {
        const size_t slot = probe(key, hash(key));
        return slot == kNone || slots_[slot] == 0 ? nullptr : &nodes_[entryOf(slots_[slot])].value;
    }

    // The value of key, made empty when key is new; the flag tells whether
    // it was.
    std::pair<T&, bool> tryEmplace(std::string_view key) {
        if ((nodes_.size() + 1) * 4 > slots_.size() * 3)
            grow();
        const uint64_t h = hash(key);
        const size_t slot = probe(key, h);
        if (slots_[slot] != 0)
            return {nodes_[entryOf(slots_[slot])].value, false};
        nodes_.push_back({keys_.size(), key.size(), h, T()});
        keys_.append(key);
        slots_[slot] = slotFor(h, nodes_.size() - 1);
        return {nodes_.back().value, true};
    }

    static uint64_t hash(std::string_view key) {
        uint64_t h = 0x9E3779B97F4A7C15ULL ^ key.size();
        size_t i = 0;
        for (; i + 8 <= key.size(); i += 8) {
            uint64_t w;
            std::memcpy(&w, key.data() + i, 8);
            h = mix(h ^ w);
        }
        uint64_t tail = 0;
        if (i < key.size())
            std::memcpy(&tail, key.data() + i, key.size() - i);
        return mix(h ^ tail);
    }

  private:
    struct Node {
        size_t offset, length;
        uint64_t hash;
        T value;
    };
    static constexpr size_t kNone = SIZE_MAX;

    static uint64_t mix(uint64_t x) {
        x *= 0xBF58476D1CE4E5B9ULL;
        x ^= x >> 31;
        x *= 0x94D049BB133111EBULL;
        return x ^ (x >> 29);
    }

    // A slot holds the node number + 1 and the top half of the key's hash,
    // so that most keys that are not the one asked for are passed over
    // without reading their node.
    static uint64_t slotFor(uint64_t h, size_t node) {
        return (h & 0xFFFFFFFF00000000ULL) | (node + 1);
    }
    static size_t entryOf(uint64_t slot) { return static_cast<size_t>(slot & 0xFFFFFFFF) - 1; }

    // The slot holding key, or the empty slot where it would go; kNone
    // while there are no slots.
    size_t probe(std::string_view key, uint64_t h) const {
        if (slots_.empty())
            return kNone;
        const size_t mask = slots_.size() - 1;
        for (size_t s = h & mask;; s = (s + 1) & mask) {
            const uint64_t slot = slots_[s];
            if (slot == 0)
                return s;
            if ((slot ^ h) >> 32 != 0)
                continue;
            const Node& node = nodes_[entryOf(slot)];
            if (node.hash == h && node.length == key.size() &&
                std::memcmp(keys_.data() + node.offset, key.data(), key.size()) == 0)
                return s;
        }
    }

    void grow() {
        std::vector<uint64_t> wider(slots_.empty() ? 64 : slots_.size() * 2, 0);
        const size_t mask = wider.size() - 1;
        for (size_t e = 0; e < nodes_.size(); ++e) {
            size_t s = nodes_[e].hash & mask;
            while (wider[s] != 0)
                s = (s + 1) & mask;
            wider[s] = slotFor(nodes_[e].hash, e);
        }
        slots_ = std::move(wider);
    }

    std::string keys_;
    std::deque<Node> nodes_;      // in the order the keys came
    std::vector<uint64_t> slots_; // 0 for an empty slot
};

} // namespace quorvel
