#!/usr/bin/env bash
# The layers' include rules that the compiler cannot see: no include climbs out of its folder with "..", and only
# platform/ includes POSIX or third-party headers.
set -u
cd "$(dirname "$0")/../.."
status=0
climbing=$(grep -rnE '#include "\.\.?/' --include='*.cpp' --include='*.h' platform common data charts graphics modules tools tests 2>/dev/null)
if [ -n "$climbing" ]; then
  echo "Includes that climb out of their folder:"; echo "$climbing"; status=1
fi
foreign=$(grep -rnE '#include <(unistd|fcntl|pthread|dirent|signal|termios|dlfcn|poll|SDL[^>]*|hpdf[^>]*|stb/[^>]*|sys/[^>]*)\.h>' \
  --include='*.cpp' --include='*.h' common data charts graphics modules tools 2>/dev/null)
if [ -n "$foreign" ]; then
  echo "POSIX or third-party headers outside platform/:"; echo "$foreign"; status=1
fi
[ $status -eq 0 ] && echo "include rules hold"
exit $status
