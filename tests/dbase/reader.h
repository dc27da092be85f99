// The independent reader of the tests: Perl's XBase modules, run on files in the current folder.
#pragma once

#include <array>
#include <cstdio>
#include <string>

// Runs a Perl program with XBase and XBase::Index loaded and returns what it printed.
inline std::string run_perl(const std::string& program) {
    const std::string path = "reader.pl";
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs("use strict; use XBase; use XBase::Index;\n", f);
        std::fputs(program.c_str(), f);
        std::fclose(f);
    }
    std::string out;
    if (FILE* p = popen(("perl " + path + " 2>&1").c_str(), "r")) {
        std::array<char, 512> buffer;
        size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), p)) > 0) out.append(buffer.data(), n);
        pclose(p);
    }
    return out;
}

// Every record of a table as "deleted|field|field...", one a line (the reader trims trailing blanks).
inline std::string perl_records(const std::string& table) {
    return run_perl("my $t = XBase->new('" + table +
                    "') or die XBase->errstr;\n"
                    "for my $i (0 .. $t->last_record) { my @r = $t->get_record($i); print join('|', @r), \"\\n\"; }\n");
}

// The entries of an index in its order as "key=record", one a line.
inline std::string perl_index(const std::string& index) {
    return run_perl("my $x = XBase::Index->new('" + index +
                    "') or die XBase::Index->errstr;\n"
                    "$x->prepare_select; while (my ($k, $v) = $x->fetch) { print \"$k=$v\\n\"; }\n");
}
