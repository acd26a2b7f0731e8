#pragma once

// A hint that memory is about to be read, for loops that walk records out of
// their order in memory: the next ones are asked for while the present one is
// worked on.
inline void readSoon(const void *address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}
