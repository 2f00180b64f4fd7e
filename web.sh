#!/bin/sh
# Build the web site and serve it on this machine's loopback; open the
# address it prints. Any static web server can serve build/web/site/.
set -eu
cd "$(dirname "$0")"
tools/install-deps --web-build
cmake --workflow --preset web
port="${PORT:-8000}"
echo "Moonrattle is at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
