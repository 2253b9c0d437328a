#include "engine/util/zeroedarray.h"

#include <cstdint>
#include <sys/mman.h>

namespace quorvel::zeroedpages {
namespace {

constexpr size_t kHugePage = size_t{2} << 20;

} // namespace

void* map(size_t bytes, size_t& mapped) {
    mapped = 0;
    if (bytes == 0)
        return nullptr;
    if (bytes < kHugePage) {
        void* at =
            ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (at == MAP_FAILED)
            throw std::bad_alloc();
        mapped = bytes;
        return at;
    }
    // Huge pages need a start on a huge-page boundary: a huge page more is
    // mapped, and the ends around the aligned part are given back.
    const size_t size = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* raw = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start)
        ::munmap(raw, aligned - start);
    if (const size_t tail = start + size + kHugePage - (aligned + size); tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    void* at = reinterpret_cast<void*>(aligned);
    // Only advice: without huge pages the memory works all the same.
    (void)::madvise(at, size, MADV_HUGEPAGE);
    mapped = size;
    return at;
}

void unmap(void* at, size_t mapped) {
    if (at)
        ::munmap(at, mapped);
}

} // namespace quorvel::zeroedpages
