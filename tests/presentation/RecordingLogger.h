/*
 * Stores what the tested code logs so that a test can check it afterwards, while a logged error is
 * not stored but marks the running test as failed.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/logger/ILoggerService.h"

namespace Borea {

/// Keeps every line, and the warnings apart as well.
struct RecordingLogger final : Tarnis::ILoggerService {
    void Verbose(std::string_view line) override { Lines.emplace_back(line); }
    void Debug(std::string_view line) override { Lines.emplace_back(line); }
    void Info(std::string_view line) override { Lines.emplace_back(line); }
    // emplace_back returns the line just added, so one statement fills both lists.
    void Warning(std::string_view line) override { Warnings.push_back(Lines.emplace_back(line)); }
    void Error(std::string_view line) override { ADD_FAILURE() << line; }
    void Error(const std::exception_ptr& failure) override { Error(Base::Describe(failure)); }

    std::vector<std::string> Lines;
    std::vector<std::string> Warnings;
};

}  // namespace Borea
