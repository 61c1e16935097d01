// The coroutine library under one name, so that timed routines build with either standard
// library: <coroutine> where it has one, else the experimental header of older libraries (such
// as the browser build's compiler ships), which holds the same types.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

namespace longshot::coroutines {

#if __has_include(<coroutine>)
using std::coroutine_handle;
using std::suspend_always;
#else
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
#endif

}  // namespace longshot::coroutines
