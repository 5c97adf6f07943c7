#pragma once

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <vector>

// `make(i)` for every i below `count`, several at once, the results in order of i. For the
// pictures of a set: each waits mostly on Graphviz's programs (two at a time), so half as
// many run at once as the machine has threads. An exception from any is thrown here, the
// first by i, once all have ended.
template <typename Make>
auto InParallel(std::size_t count, const Make& make) -> std::vector<decltype(make(std::size_t{}))>
{
    std::vector<decltype(make(std::size_t{}))> results(count);
    std::vector<std::exception_ptr> failures(count);
    QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
    for (std::size_t i = 0; i < count; ++i) {
        pool.start([&, i] {
            try {
                results[i] = make(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        });
    }
    pool.waitForDone();
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    return results;
}
