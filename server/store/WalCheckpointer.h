#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "store/Database.h"

namespace qxs::store {

// Keeps the write-ahead log small under a steady load. SQLite's own checkpoint after a
// commit is passive: it cannot copy pages that a running reader's older snapshot still
// needs, and the log restarts from its beginning only when no reader uses it at all, which
// under steady traffic never happens, so the file grows without bound. Once the log holds
// more than `maxFrames` pages this holds back the process's writers and truncates it:
// readers that start meanwhile read the database file, running ones finish within the busy
// timeout. Commits are in the log before they are acknowledged, so a checkpoint never puts
// an acknowledged write at risk.
class WalCheckpointer {
  public:
    WalCheckpointer(const std::string& path, std::shared_ptr<std::mutex> writeLock, int maxFrames);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // One check: true when the log was over the limit and is now empty.
    bool CheckpointIfLarge();
    // Checks every `period` on a thread of its own until destroyed.
    void Start(std::chrono::milliseconds period);

  private:
    void Loop(std::chrono::milliseconds period);

    Connection conn_;
    int maxFrames_;
    std::thread thread_;
    std::mutex stopMutex_;
    std::condition_variable stopSignal_;
    bool stopping_ = false;
};

}  // namespace qxs::store
