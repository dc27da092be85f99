// How a program of the system starts and ends: its argument list, the one main routine that every program shares,
// and the start of the next program of the chain with the " FUNCTION ERROR " window when that fails.
#pragma once

#include <string>

// The arguments that main receives: entry 0 the program's file name, then the words of the command tail. Each text
// is a heap copy that lives for the whole run.
struct ModuleArgs {
    int count = 0;
    char** list = nullptr;
};

// The first letter of argument 1: started from the shell, or from a report bundle (no return to the shell).
enum ModuleMode : char { mode_shell = 'T', mode_bundle = 'X' };

// The running DOS, asked once at start.
struct DosVersion {
    int major = 0;
    int minor = 0;
};

extern ModuleArgs module_args;
extern DosVersion dos_version;

// Fills module_args from the host's argument vector: the words are split again at blanks as a DOS command tail
// is, and entry 0 is argv[0] without its folder.
void mod_build_args(int argc, char** argv);
// The program's file name from a DOS environment block (the strings, an empty string, the word 1, the path), as a
// heap copy; a pointer to an empty text when the block does not end that way.
const char* mod_program_name(const char* environment);

// Starts the program with the argument text as its command tail. Returns only when that failed, after the
// " FUNCTION ERROR " window, with the flag of the key that closed it.
int mod_exec_next(const char* program, const char* arguments);
// After a failed start: the cleared screen, the window for the DOS error number (none for an unknown one; no memory
// ends in the fatal memory box) and the key that closes it.
int mod_show_start_failure(int error_number);
// The same for the programs with an overlay manager: it is shut down first.
int mod_leave_overlaid(const char* program, const char* arguments);

// Where a function sends the chain on: the program (empty: none, the run just ends) and its command tail (empty:
// the table's rule).
struct ModuleChain {
    std::string program = "KRN.EXE";
    std::string arguments;
};

// How a program hands the function code back in the next command line.
enum class NextArguments {
    mode_and_code,  // argument 1, a blank, argument 2
    chart_screen,   // T, argument 2 and 0, separated by blanks
};

// What sets one program apart from the others in the shared main routine.
struct ModuleSpec {
    const char* help_file;  // its help and message file, KRNMOD9D.MSG
    const char* modes;      // the ModuleMode letters that argument 1 may begin with: "T" or "TX"
    NextArguments next_arguments = NextArguments::mode_and_code;
    bool overlaid = false;    // leaves through mod_leave_overlaid
    bool unattended = false;  // nobody at the keyboard: help and file-error windows close after a minute
    bool help_first = false;  // opens its help file before it reads the settings page
    // When set, argument 2 must be there and be one of the program's codes; any other is refused like a wrong
    // argument 1.
    bool (*accepts)(long code) = nullptr;
    // Runs the function of the code; may change where the chain goes next.
    void (*run)(long code, ModuleChain& next) = nullptr;
};

// Writes the line that sends a user who started a program by hand to the menu.
void mod_refuse_start();

// The main routine of every program: checks argument 1, reads the settings, opens the help file, runs the function
// of argument 2 (none when it is missing), closes the help file and starts the next program. Never returns.
[[noreturn]] void mod_main(const ModuleSpec& spec, int argc, char** argv);
// The next command line by the table's rule, from module_args.
std::string mod_next_arguments(NextArguments rule);
