/*
 * The handler does no more than set a flag, which Received() reads later in ordinary code.
 */
#include "engine/driver/QuitSignals.h"

namespace engine {
namespace {

volatile std::sig_atomic_t g_received = 0;

void OnQuitSignal(int) { g_received = 1; }

void Catch(int signal, struct sigaction& previous) {
  // Saves the current action before deciding anything, so the destructor has the right one to
  // restore even when the signal is left ignored.
  sigaction(signal, nullptr, &previous);
  if (previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

QuitSignals::QuitSignals() {
  g_received = 0;
  Catch(SIGINT, previousInterrupt_);
  Catch(SIGTERM, previousTerminate_);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &previousInterrupt_, nullptr);
  sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool QuitSignals::Received() { return g_received != 0; }

}  // namespace engine
