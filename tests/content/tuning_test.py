#!/usr/bin/env python3
"""How the pack generator keeps and orders the stage puzzles (content/generate/tuning.py)
and what the report counts as a curve that does not rise."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                'content', 'generate'))
import levels  # noqa: E402
import tuning  # noqa: E402

SCORE, TARGETS = 0, 1


def figures(rates, drops=20.0):
    """One candidate's figures at orders 1, 2 and 6 (the three kinds of order)."""
    return [{"clearRate": r, "meanDrops": drops} for r in rates]


def landed_rates(table, sequence):
    return [table[k][tuning.order_class(i + 1)]["clearRate"] for i, k in enumerate(sequence)]


class Choose(unittest.TestCase):
    # Eight levels: order 7 is the one whose sets the rules ease.
    COUNT = 8

    def pool(self):
        """Open-board candidates that every eased order finds far too easy, a plain
        score goal to open with, and two strewn ones, as hard at any order."""
        table = [figures([1.0, 1.0, 1.0])]                       # 0: the opener
        kinds = [SCORE]
        for n, rate in enumerate([0.97, 0.93, 0.89, 0.85, 0.81, 0.77, 0.73]):
            table.append(figures([0.99, rate, rate - 0.03]))
            kinds.append(TARGETS if n % 2 else SCORE)
        table.append(figures([0.77, 0.77, 0.77]))                 # 8: strewn, fits order 7
        table.append(figures([0.97, 0.97, 0.97]))                 # 9: strewn, fits order 2
        kinds += [SCORE, TARGETS]
        return table, kinds, {8, 9}

    def test_strewn_candidates_stand_only_at_the_eased_orders_and_keep_the_curve_falling(self):
        table, kinds, strewn = self.pool()
        sequence = tuning.choose(table, kinds, self.COUNT, 0, False, strewn=strewn)
        self.assertEqual(len(set(sequence)), self.COUNT)
        self.assertEqual(kinds[sequence[0]], SCORE)
        self.assertIn(sequence[6], strewn)
        self.assertEqual([k for k in sequence[:6] + sequence[7:] if k in strewn], [])
        rates = landed_rates(table, sequence)
        self.assertTrue(all(b <= a for a, b in zip(rates, rates[1:])), rates)

    def test_without_strewn_candidates_the_eased_order_is_where_the_curve_rises(self):
        table, kinds, strewn = self.pool()
        sequence = tuning.choose(table, kinds, self.COUNT, 0, False, left_out=strewn)
        rates = landed_rates(table, sequence)
        self.assertGreater(rates[6], rates[5] + tuning.CLEARLY_EASIER)


class CurveFaults(unittest.TestCase):
    def test_clearly_easier_levels_and_first_levels_not_nearly_always_cleared(self):
        cases = [
            ([0.99, 0.98, 0.97, 0.90, 0.93, 0.85], []),  # 3 points up: chance
            ([0.99, 0.98, 0.97, 0.80, 0.85, 0.78], ["level 5 is clearly easier than level 4"]),
            ([0.99, 0.94, 0.96, 0.90], ["level 2 is cleared only 94% of the time"]),
            ([0.99, 0.98, 0.97, 0.90], []),
        ]
        for rates, faults in cases:
            with self.subTest(rates=rates):
                self.assertEqual(tuning.curve_faults([{"clearRate": r} for r in rates]), faults)


class StrewnLevels(unittest.TestCase):
    def test_each_eased_order_gets_boards_heavier_through_the_place(self):
        spread = 3
        made = levels.strewn_levels(2, 27, spread)
        orders = sorted({level["order"] for level in made})
        self.assertEqual(orders, [7, 13, 19, 25])

        def weight(level):
            return sum(ch != "." for row in level["map"] for ch in row)

        for order in orders:
            these = [level for level in made if level["order"] == order]
            self.assertEqual(sorted(level["type"] for level in these), [SCORE] * spread + [TARGETS] * spread)
            for level in these:
                self.assertEqual(len(level["map"]), 8)
                self.assertTrue(all(len(row) == 8 and "." in row for row in level["map"]))
                if level["type"] == TARGETS:  # the goal is every strewn target on the board
                    self.assertEqual(sum(level["goal"]), weight(level))
        first = [weight(level) for level in made if level["order"] == 7]
        last = [weight(level) for level in made if level["order"] == 25]
        self.assertLess(max(first), max(last))


if __name__ == "__main__":
    unittest.main()
