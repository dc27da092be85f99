// Takes over the keyboard of a test machine: records the text screen (and the attribute of one cell of row 24) at
// every wait for a key, then gives the next step's key, running its action first, such as switching the printer on.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/pc/keyboard.h"
#include "tests/support/harness.h"

class ScreensAtWaits {
  public:
    struct Step {
        Step(std::string key, std::function<void()> before = nullptr)
            : key(std::move(key)), before(std::move(before)) {}
        Step(const char* key, std::function<void()> before = nullptr) : Step(std::string(key), std::move(before)) {}
        std::string key;
        std::function<void()> before;
    };
    ScreensAtWaits(TestMachine& m, std::deque<Step> steps, int attribute_column = 0) : steps_(std::move(steps)) {
        pc_set_input_source([this, &m, attribute_column](bool) {
            screens.push_back(m.screen());
            row_24_attr.push_back(m.attribute(24, attribute_column));
            if (steps_.empty()) throw InputExhausted{};
            if (steps_.front().before) steps_.front().before();
            pc_push_key(pc_key_from_name(steps_.front().key)->word);
            steps_.pop_front();
            return true;
        });
    }
    // Row r of the screen at the nth wait.
    std::string row(size_t n, int r) const {
        size_t start = 0;
        for (int i = 0; i < r; ++i) start = screens.at(n).find('\n', start) + 1;
        return screens.at(n).substr(start, screens.at(n).find('\n', start) - start);
    }
    std::vector<std::string> screens;
    std::vector<uint8_t> row_24_attr;

  private:
    std::deque<Step> steps_;
};
