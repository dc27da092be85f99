#!/usr/bin/env bash
# Every include of the system's own code points down the layers, from the top: tools, modules, charts, data,
# graphics, common, platform. A module includes no other module, except that mktscreen stands on chartscreen and
# access on both. Tests may include any layer.
set -u
cd "$(dirname "$0")/../.."
layers="platform common graphics data charts modules tools"
grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.cpp' --include='*.h' $layers |
  awk -v layers="$layers" '
    BEGIN {
      n = split(layers, names, " ")
      for (i = 1; i <= n; i++) rank[names[i]] = i
      # The modules that a module may include besides itself.
      allowed["mktscreen:chartscreen"] = allowed["access:mktscreen"] = allowed["access:chartscreen"] = 1
      status = 0
    }
    {
      split($0, place, ":")
      file = place[1]; line = place[2]
      target = $0
      sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
      split(file, from, "/"); split(target, to, "/")
      if (!(to[1] in rank) || index(target, "/") == 0) next
      if (rank[to[1]] > rank[from[1]]) {
        printf "%s:%s: %s/ includes %s of a layer above it\n", file, line, from[1], target; status = 1
      } else if (from[1] == "modules" && to[1] == "modules" && from[2] != to[2] && !((from[2] ":" to[2]) in allowed)) {
        printf "%s:%s: module %s includes %s of module %s\n", file, line, from[2], target, to[2]; status = 1
      }
    }
    END {
      if (status == 0) print "every include points down the layers"
      exit status
    }'
