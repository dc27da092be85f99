// How a program of the system ends, so that tests can catch the end instead of losing the process.
#pragma once

#include <functional>
#include <string>

// Ends the program with the status: flushes the printer and tells the window. Tests replace the handler.
[[noreturn]] void pc_exit(int status);

using PcExitHandler = std::function<void(int status)>;
// Installs a handler that runs in place of the process exit; it must not return (a test throws).
void pc_set_exit_handler(PcExitHandler handler);

// Runs once before the process ends or is replaced by the next program: printer output, window hand-over.
void pc_before_exit();
// Work that other layers register to run in pc_before_exit (the printer, the file layer).
void pc_at_exit(std::function<void()> work);

// Writes a line on the standard error stream (the layer's own reports: missing display, script errors).
void pc_report(const std::string& line);

// Gives the free memory of the heap back to the system (the counted allocator does so before large requests).
void pc_release_free_memory();

// The path of this program's executable, as the memory report names the running program.
std::string pc_program_path();
