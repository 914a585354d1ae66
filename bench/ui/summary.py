#!/usr/bin/python3
"""Prints the window benchmark lines from the UI harness's results.jsonl.

summary.py RESULTS PEERS_STORED GROUP
Each line: the case, ours, the best peer and where its figure comes from (this run, or the stored run of the
same harness on this machine), the goal worked out from it, and "ratio R" with R = ours / goal (R <= 1: met)."""
import json, statistics, sys

results, stored_path, group = sys.argv[1], sys.argv[2], sys.argv[3]
rows = [json.loads(l) for l in open(results)] if results and open(results).read(1) else []
stored = json.load(open(stored_path))

# The harness's idle rule: the first 300 ms with at most 2 ticks whose next 2 s use at most 20 ticks.
def idle_after(samples, since):
    vals = [(t, m) for (t, m, _) in samples if t >= since and m is not None]
    n, j, k = len(vals), 0, 0
    for i in range(n):
        ti, vi = vals[i]
        while j < n and vals[j][0] < ti + 0.3: j += 1
        while k < n and vals[k][0] < ti + 2.0: k += 1
        if k >= n: return None
        if vals[j][1] - vi <= 2 and vals[k][1] - vi <= 20: return ti
    return None

def phase(r, name):
    p = r.get(name)
    if not p or not r.get('samples'):
        return None
    since = 0.0 if name == 'load' else p.get('since')
    if since is None:
        return None
    s0 = max(since, r.get('t_map') or since)
    v = idle_after(r['samples'], s0)
    return dict(idle=None if v is None else v - since, stall=p.get('ping_max'), cpu=p.get('cpu_main_s'),
                first_paint=next((t - since for t in r.get('vis', []) if t > s0), None))

def median(vals):
    vals = [v for v in vals if v is not None]
    return statistics.median(vals) if vals else None

def measured(tag, app, getter):
    return median([getter(r) for r in rows if r['tag'] == tag and r['app'] == app])

def is_ours(app):
    return app not in ('dolphin', 'doublecmd', 'pcmanfm-qt')

ours_app = next((r['app'] for r in rows if is_ours(r['app'])), None)

def peers_of(tag, key, getter, best=min, stored_tag=None):
    """The best peer figure: this run's when the peer ran in it, else the stored run's (of `stored_tag` when the
    stored run has no figure of this case)."""
    figures = []
    for peer in ('dolphin', 'doublecmd', 'pcmanfm-qt'):
        v = measured(tag, peer, getter)
        source = 'this run'
        if v is None:
            v = stored.get(tag, {}).get(peer, {}).get(key)
            source = 'stored run'
            if v is None and stored_tag:
                v = stored.get(stored_tag, {}).get(peer, {}).get(key)
                source = 'stored run, %s' % stored_tag
        if v is not None:
            figures.append((v, peer, source))
    return best(figures) if figures else None

status = 0
def line(case, tag, key, getter, factor, unit='s', best=min, absolute=None, stored_tag=None):
    global status
    ours = measured(tag, ours_app, getter) if ours_app else None
    if ours is None:
        print('%s: could not run: no result of ours' % case); status = 1; return
    if absolute is not None:
        goal, what = absolute, 'goal %s %s' % (absolute, unit)
    else:
        peer = peers_of(tag, key, getter, best, stored_tag)
        if peer is None:
            print('%s: could not run: no peer figure' % case); status = 1; return
        goal = peer[0] * factor
        what = '%s %.3g %s (%s), goal %.3g %s (%g x)' % (peer[1], peer[0], unit, peer[2], goal, unit, factor)
    print('%s: ours %.3g %s, %s, ratio %.2f' % (case, ours, unit, what, ours / goal if goal else float('inf')))

mib = lambda r: (r.get('vmhwm_main_kb') or 0) / 1024.0 or None
t_map = lambda r: r.get('t_map')
def ph(name, field):
    return lambda r: (phase(r, name) or {}).get(field)

if group == 'startup':
    for tag, label in (('start-fresh', 'first start, empty home'), ('start-warm', 'warm start')):
        line('startup: %s, window mapped' % label, tag, 'map', t_map, 0.5, stored_tag='start-fresh')
        line('startup: %s, CPU-idle' % label, tag, 'idle', ph('load', 'idle'), 0.5, stored_tag='start-fresh')
        line('startup: %s, peak memory' % label, tag, 'mib', mib, 0.75, unit='MiB', stored_tag='start-fresh')
    line('startup: second start hands over and exits', 'handover', None, lambda r: r.get('handover_s'), 1,
         absolute=0.1)
elif group == 'panel':
    # No goal is set for 10k entries: ours beside the fastest peer.
    line('panel: 10k entries, complete', 'f10k', 'idle', ph('load', 'idle'), 1)
    line('panel: 100k entries, complete', 'f100k', 'idle', ph('load', 'idle'), 0.1)
    line('panel: 100k entries, longest stall', 'f100k', 'stall', ph('load', 'stall'), 1, absolute=0.016)
    line('panel: 100k entries, peak memory', 'f100k', 'mib', mib, 0.4, unit='MiB')
    line('panel: 100k, 200 Down keys, idle after the send', 'f100k', 'keys_idle', ph('keys', 'idle'), 1)
    line('panel: 100k, 200 Down keys, longest stall', 'f100k', 'keys_stall', ph('keys', 'stall'), 1, absolute=0.016)
    line('panel: 100k, filter typed, idle', 'f100k', 'filter_idle', ph('type', 'idle'), 1)
    line('panel: 100k, filter typed, longest stall', 'f100k', 'filter_stall', ph('type', 'stall'), 1, absolute=0.016)
    line('panel: 1M entries, complete', 'f1m', 'idle', ph('load', 'idle'), 0.05)
    line('panel: 1M entries, first rows painted', 'f1m', None, ph('load', 'first_paint'), 1, absolute=0.3)
    line('panel: 1M entries, longest stall', 'f1m', 'stall', ph('load', 'stall'), 1, absolute=0.016)
    line('panel: 1M entries, peak memory', 'f1m', 'mib', mib, 0.4, unit='MiB')
    line('panel: 2,000 photos, thumbnails, idle', 'thumbs', 'idle', ph('load', 'idle'), 0.5)
    line('panel: 2,000 photos, thumbnails from the cache, idle', 'thumbs-cached', 'idle', ph('load', 'idle'), 0.5,
         stored_tag='thumbs')
sys.exit(status)
