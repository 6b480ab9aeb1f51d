#!/usr/bin/env bash
# Builds and starts the program on the sample data set (written at the first
# start), or builds and runs every test. Installs the Debian packages that
# are missing.
set -euo pipefail
cd "$(dirname "$0")"
racine=$(pwd)
jobs=$(nproc 2>/dev/null || echo 2)

# Installs the Debian packages of the list that are missing; further
# arguments go to apt-get install.
installer_paquets() { # paquets... [-- options apt-get]
    local manquants=() options=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        dpkg -s "$1" >/dev/null 2>&1 || manquants+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift && options=("$@")
    if [ ${#manquants[@]} -gt 0 ]; then
        echo "Installation de : ${manquants[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${options[@]}" "${manquants[@]}" >/dev/null
    fi
}

installer() {
    installer_paquets cmake g++ make qt6-base-dev libxcb1-dev libcups2-dev fonts-liberation2 fonts-dejavu-core
}

# What the tests need beyond the build: PDF reading, SQLite for the
# benchmarks, a print server with its tools, an X server with a window
# manager for what only a real window system shows, and a session bus for
# the start-up's tests with a bus that answers.
installer_tests() {
    installer
    installer_paquets poppler-utils libsqlite3-dev
    installer_paquets cups-daemon cups-client xvfb openbox dbus-daemon -- --no-install-recommends
}

construire() { # dossier, cibles (vide : toutes), options cmake...
    local dossier=$1 cibles=$2
    shift 2
    cmake -S "$racine" -B "$dossier" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    if [ -n "$cibles" ]; then
        # shellcheck disable=SC2086
        cmake --build "$dossier" -j"$jobs" --target $cibles
    else
        cmake --build "$dossier" -j"$jobs"
    fi
}

tester() { # dossier, options cmake...
    local dossier=$1
    shift
    construire "$dossier" "" -DTAVELO_WERROR=ON "$@"
    mkdir -p "$dossier/xdg" && chmod 700 "$dossier/xdg"
    ctest --test-dir "$dossier" --output-on-failure -j"$jobs"
}

case "${1:-}" in
lancer)
    # Told before anything is installed or built.
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        echo "Aucun écran graphique : le programme ne peut pas s'afficher." >&2
        exit 1
    fi
    installer
    # The program and the sample builder only: the tests are not needed to run it.
    construire "$racine/build" "tavelo construire_donnees"
    # The sample is written only where it has no settings file yet: written
    # again at every start, it would take away what the user has put in its
    # folder since, such as phcoll.ini.
    exemple="$racine/build/exemple"
    if [ ! -e "$exemple/tavelo.ini" ]; then
        # A build cut short must not pass for a whole one at the next start.
        trap 'rm -f "$exemple/tavelo.ini"' EXIT
        "$racine/build/sample/construire_donnees" "$exemple"
        trap - EXIT
    fi
    cd "$exemple"
    shift
    exec "$racine/build/app/tavelo" "$@"
    ;;
tester)
    installer_tests
    tester "$racine/build-tests"
    ;;
tester-sanitizers)
    installer_tests
    export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    tester "$racine/build-asan" -DTAVELO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    ;;
*)
    echo "usage : $0 lancer | tester | tester-sanitizers" >&2
    exit 2
    ;;
esac
