#include "store/WalCheckpointer.h"

#include <iostream>

namespace qxs::store {
namespace {

// Writers wait at most this long for a truncation; a busy one is tried again next time.
constexpr int kCheckpointBusyMs = 1000;

}  // namespace

WalCheckpointer::WalCheckpointer(const std::string& path, std::shared_ptr<std::mutex> writeLock,
                                 int maxFrames)
    : conn_(path, std::move(writeLock)), maxFrames_(maxFrames) {
    conn_.SetBusyTimeout(kCheckpointBusyMs);
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    stopSignal_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool WalCheckpointer::CheckpointIfLarge() {
    // The passive step copies what it can without waiting and tells the log's length.
    int64_t logFrames = 0;
    {
        auto passive = conn_.Query("PRAGMA wal_checkpoint(PASSIVE)");
        if (!passive.Step()) return false;
        logFrames = passive.Int(1);
    }
    if (logFrames <= maxFrames_) return false;
    std::lock_guard writers(conn_.writeLock());
    auto truncate = conn_.Query("PRAGMA wal_checkpoint(TRUNCATE)");
    return truncate.Step() && truncate.Int(0) == 0;
}

void WalCheckpointer::Start(std::chrono::milliseconds period) {
    if (thread_.joinable()) return;
    thread_ = std::thread([this, period] { Loop(period); });
}

void WalCheckpointer::Loop(std::chrono::milliseconds period) {
    std::unique_lock lock(stopMutex_);
    while (!stopSignal_.wait_for(lock, period, [this] { return stopping_; })) {
        lock.unlock();
        try {
            CheckpointIfLarge();
        } catch (const DatabaseError& error) {
            std::cerr << "qx-server: checkpoint: " << error.what() << "\n";
        }
        lock.lock();
    }
}

}  // namespace qxs::store
