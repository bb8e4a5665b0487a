#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

// Event handlers let their errors pass, and none may cross Qt's event loop. Every
// handler is entered through runHandler, the one place that catches what leaves it and
// hands it to the application's default error display.
namespace shell {

using ErrorDisplay = std::function<void(const std::exception &)>;

// The entry installs the message box; without one, errors are written to standard error.
void setDefaultErrorDisplay(ErrorDisplay display);
void showDefaultError(const std::exception &error);

template <typename Handler> void runHandler(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        showDefaultError(error);
    } catch (...) {
        showDefaultError(std::runtime_error("Unknown error"));
    }
}

} // namespace shell
