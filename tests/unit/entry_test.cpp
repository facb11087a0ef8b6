/*
 * Puts the C++ entry through allocation failures, a foreign exception, deep nesting and parallel
 * calls, and checks the reply of the call. The replaced `operator new` counts down a per-thread
 * number and runs a per-thread hook when it reaches zero, so a test sets the hook first and the
 * count just before the call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <utility>

#include "harness/host.hpp"

namespace {

/// When positive, the allocation that brings it down to zero calls `fail_allocation`.
thread_local int allocations_until_failure = 0;
thread_local void (*fail_allocation)() = nullptr;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return std::malloc(size);
}

void* operator new(std::size_t size) {
  // Zero means off, so after one failure later allocations go through again.
  if (allocations_until_failure > 0 && --allocations_until_failure == 0) fail_allocation();
  return operator new(size, std::nothrow);
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace morvane::test {
namespace {

std::string repeat(std::string_view text, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

bool implements_display(const Call& call) {
  return !call.failed() && call.text().find("Formatter") != std::string_view::npos;
}

TEST(Entry, RunningOutOfMemoryAnywhereIsAFailedExpansion) {
  fail_allocation = [] { throw std::bad_alloc(); };
  for (const char* item : {"/// the value of a is {a}\nstruct S<T> where T: 'a { a: T }",
                           "#[morvane] struct S;", "struct S { a }"}) {
    const Request request(item);
    int failures = 0;
    for (;; ++failures) {
      allocations_until_failure = failures + 1;
      const Call call(request);
      // Disarms the counter before the checks below allocate. If a call makes 5 allocations,
      // rounds 1 to 5 fail and round 6 leaves 1 in the counter, which ends the loop.
      if (std::exchange(allocations_until_failure, 0) != 0) break;
      EXPECT_TRUE(call.failed());
      EXPECT_EQ(call.text(), "morvane ran out of memory");
    }
    EXPECT_GT(failures, 3) << item;
  }
}

TEST(Entry, NoOtherExceptionCrossesEither) {
  const Request request("struct S;");
  // An `int` is no `std::exception`, so a handler for those does not stop it.
  fail_allocation = [] { throw 0; };
  allocations_until_failure = 1;
  const Call call(request);
  EXPECT_TRUE(call.failed());
  EXPECT_EQ(call.text(), "internal error in morvane");
}

TEST(Entry, SurvivesAnyDepthOfNesting) {
  // Deep enough that one nested call per level would be likely to exhaust the stack.
  constexpr int depth = 100'000;
  for (const auto& [open, close] : {std::pair{"(", ")"}, {"A<", ">"}, {"«", "»"}, {"«»&", ""}}) {
    const std::string deep = repeat(open, depth) + "A" + repeat(close, depth);
    std::string item = "#[a(@)] enum E<T: @ = @> where @: @ { /// a\nA(@) = x as @ }";
    // Goes from the last `@` back, so a replacement does not shift the places still to be filled.
    for (std::size_t at = item.rfind('@'); at != std::string::npos; at = item.rfind('@', at)) {
      item.replace(at, 1, deep);
    }
    EXPECT_TRUE(implements_display(Call(Request(item)))) << open;
  }
}

TEST(Entry, CallsOnSeveralThreadsDoNotMeet) {
  std::vector<std::thread> threads;
  for (const std::string name : {"a", "b", "c", "d"}) {
    threads.emplace_back([name] {
      const Request item("/// {" + name + "}\nstruct S<T> { " + name + ": T }");
      const Request faulty("#[doc(hidden)] struct S;");
      // Copied, because the temporary `Call` releases its reply at the end of this statement.
      const std::string expected(Call(item).text());
      for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(Call(item).text(), expected);
        ASSERT_EQ(Call(faulty).text(), "not implemented");
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
}

}  // namespace
}  // namespace morvane::test
