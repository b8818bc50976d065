/*
 * Keeps the latest stop signal in one variable, written by the handler and read through
 * stopSignal.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace koikoi::app {
namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void onStopSignal(int signal) {
    received = signal;
}

}  // namespace

void installStopSignals() {
    received = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // Lets many interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int stopSignal() {
    return received;
}

int stopStatus(int signal) {
    return signal == SIGINT ? 130 : 0;
}

}  // namespace koikoi::app
