#pragma once
#include <atomic>

// Number of operator new calls since the program started.
long long allocationCount();
