// Every fuzzer starts with the game's log silenced: each damaged input logs,
// and the fuzzer would spend its time printing.
#include <string_view>

#include "base/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    koikoi::base::setLogSink([](koikoi::base::LogLevel, std::string_view) {});
    return 0;
}
