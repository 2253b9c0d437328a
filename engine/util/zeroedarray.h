#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace quorvel {

namespace zeroedpages {
// Maps at least bytes of zeroed memory (null for none), advised for huge
// pages when that big; mapped is set to what unmap must give back.
void* map(size_t bytes, size_t& mapped);
void unmap(void* at, size_t mapped);
} // namespace zeroedpages

// A fixed number of plain items that start as all-zero bytes, in memory the
// kernel is asked to back with huge pages. A big hash table made of it then
// needs no filling pass, and its scattered probes cost far fewer page faults
// and TLB misses than in ordinary 4 KB pages.
template <typename T> class ZeroedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

  public:
    ZeroedArray() = default;
    // Throws std::bad_alloc when the memory cannot be had.
    explicit ZeroedArray(size_t count)
        : data_(static_cast<T*>(zeroedpages::map(count * sizeof(T), mapped_))), count_(count) {}
    ZeroedArray(ZeroedArray&& other) noexcept { swap(other); }
    ZeroedArray& operator=(ZeroedArray&& other) noexcept {
        ZeroedArray(std::move(other)).swap(*this);
        return *this;
    }
    ZeroedArray(const ZeroedArray&) = delete;
    ZeroedArray& operator=(const ZeroedArray&) = delete;
    ~ZeroedArray() { zeroedpages::unmap(data_, mapped_); }

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }
    T* begin() { return data_; }
    T* end() { return data_ + count_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + count_; }

    void swap(ZeroedArray& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(count_, other.count_);
        std::swap(mapped_, other.mapped_);
    }

  private:
    T* data_ = nullptr;
    size_t count_ = 0;
    size_t mapped_ = 0;
};

} // namespace quorvel
