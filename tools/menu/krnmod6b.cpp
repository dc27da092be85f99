// KRNMOD6B: starts the portfolio reports again after a new report database.
[[noreturn]] void after_regeneration_main(int argc, char** argv);

int main(int argc, char** argv) {
    after_regeneration_main(argc, argv);
}
