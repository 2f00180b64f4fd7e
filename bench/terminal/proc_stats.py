"""What the kernel knows about a running process: CPU time and peak memory."""

import os

CLOCK_TICK = os.sysconf("SC_CLK_TCK")


class CpuSample:
    """CPU used so far: `ticks` from /proc/<pid>/stat (utime + stime, in clock
    ticks of 1/CLK_TCK s), `exact` from the scheduler's own count of every
    thread's running time (/proc/<pid>/task/*/schedstat, nanoseconds), which
    sees the fractions of a millisecond that the tick count rounds away."""

    def __init__(self, ticks, exact_ns):
        self.ticks = ticks
        self.exact_ns = exact_ns

    def seconds_since(self, earlier):
        return (self.ticks - earlier.ticks) / CLOCK_TICK, (self.exact_ns - earlier.exact_ns) / 1e9


def _stat_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        text = f.read()
    # The command name may hold spaces and parentheses: the fields start after the last ')'.
    fields = text[text.rindex(")") + 2:].split()
    utime, stime = int(fields[11]), int(fields[12])
    return utime + stime


def _schedstat_ns(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except FileNotFoundError:  # a thread that ended meanwhile
            pass
    return total


def cpu(pid):
    return CpuSample(_stat_ticks(pid), _schedstat_ns(pid))


def peak_resident_kib(pid):
    """VmHWM: the most resident memory the process has had, in KiB."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmHWM for process {pid}")
