#!/usr/bin/env python3
"""Writes the benchmark graphs of this folder; the same files on every run (fixed seeds)."""
import random

N = 100


def write(name, edges, loops=()):
    m = [[0] * N for _ in range(N)]
    for i, j in edges:
        m[i - 1][j - 1] = m[j - 1][i - 1] = 1
    with open(name, "w", newline="\n") as f:
        f.write(f"{N}\n")
        for row in m:
            f.write(" ".join(map(str, row)) + "\n")


def random_graph(p, seed):
    rng = random.Random(seed)
    return [(i, j) for i in range(1, N + 1) for j in range(i + 1, N + 1) if rng.random() < p]


write("random_p05.txt", random_graph(0.05, 5))
write("random_p40.txt", random_graph(0.4, 40))
write("matching50.txt", [(2 * k - 1, 2 * k) for k in range(1, 51)])
write("edges16_isolated68.txt", [(2 * k - 1, 2 * k) for k in range(1, 17)])
# Five pigeonhole gadgets, 19 vertices each, then 5 isolated vertices: 10 pigeons each joined to
# one of 9 holes (pigeons 9 and 10 share the last), the holes joined pairwise.
gadgets = []
for g in range(5):
    base = 19 * g
    pigeons = [base + k for k in range(1, 11)]
    holes = [base + 10 + k for k in range(1, 10)]
    for k, p in enumerate(pigeons):
        gadgets.append((p, holes[min(k, 8)]))
    gadgets += [(a, b) for a in holes for b in holes if a < b]
write("pigeonhole5.txt", gadgets)

# The graphs on which the search does the most work for each support it lists.
# Ten pigeons and nine holes: pigeon i is joined to the vertices "i in hole j", and two pigeons in
# the same hole are joined, so leaving every pigeon out can be completed by no set.
pigeons = list(range(1, 11))
holes = {(i, j): 11 + 9 * i + j for i in range(10) for j in range(9)}
php = [(pigeons[i], holes[i, j]) for i in range(10) for j in range(9)]
php += [(holes[i, j], holes[k, j]) for j in range(9) for i in range(10) for k in range(i + 1, 10)]
write("pigeonhole10_9.txt", php)
# 33 paths of three vertices and 25 squares, numbered across the gadgets: the first vertex of every
# gadget, then the second of every one, and so on, so that each decision is settled far below it.
write("paths33_across.txt", [(g, g + 33 * k) for g in range(1, 34) for k in (1, 2)])
write("squares25_across.txt", [(g + 25 * a, g + 25 * b) for g in range(1, 26) for a in (0, 1) for b in (2, 3)])
write("random_p30.txt", random_graph(0.3, 300))
with open("one_vertex.txt", "w", newline="\n") as f:
    f.write("1\n0\n")
