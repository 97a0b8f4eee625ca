// Keeps the proxy folder within bounds at start-up: with less than 10241 MB
// free on its drive every proxy file goes; otherwise, when the folder holds
// 10241 MB or more, the oldest files go until it holds at most 5 GiB. Files
// the proxy work holds (held answers true) stay.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

struct SZE_PROXY_TRIM {
    std::string folder;
    int64_t freeMB = 0; // of the folder's drive
    std::function<bool(const std::string& name)> held; // by file name; may be empty
    const std::atomic<bool>* stop = nullptr; // set by another thread: the trim ends early
};

// Answers the number of files deleted.
int ZE_TrimProxyFolder(const SZE_PROXY_TRIM& trim);
