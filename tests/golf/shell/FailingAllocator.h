#pragma once

// The allocator of the allocation-failure tests: it replaces the global
// operator new of the test program, passes every allocation to malloc, and,
// once armed, counts those that throw on failure and fails every one from a
// chosen one on, as a machine out of memory would, until disarmed.
namespace alloctest {

// Counts from zero; the `failing`-th allocation from now and every later one
// throw std::bad_alloc (0: none does).
void arm(long failing);
// Stops failing; returns how many allocations were asked for since arm.
long disarm();

} // namespace alloctest
