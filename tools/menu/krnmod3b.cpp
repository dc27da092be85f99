// KRNMOD3B: the report bundle driver.
[[noreturn]] void report_bundle_main(int argc, char** argv);

int main(int argc, char** argv) {
    report_bundle_main(argc, argv);
}
